// A board of pages the player reads and turns: the record and the rules. Each has its title,
// its pages drawn by the game's painter, buttons to turn them and one back to the menu; the
// back key goes back to the menu too.
#pragma once

#include <span>
#include <string_view>

#include "platform/engine.h"

namespace velmora {

struct PageBook {
  std::string_view title;
  // Draws page n (0 ..) under the title.
  std::span<void (*const)(Engine&, Painter&)> pages;
};

// The book's objects: the board, its controller and the three buttons.
void BuildPageBook(Engine& e, const PageBook& book);

// The page the book stands open at (0 ..), or -1 when no book is open.
int OpenPage(const Engine& e);

}  // namespace velmora
