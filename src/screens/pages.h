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

// What a view shows around the book's screen.
void PageBookBackdrop(Engine& e, Painter& painter);
// The pages' view: their lettering kept legible on a phone held sideways.
View PageBookFit(Engine& e, const View& viewport);

// Where the book's buttons stand, left to right in one row under the page; the third place
// is free for a button of the book's own.
inline constexpr double kPageButtonRow = 552;
inline constexpr double kPageButtonPlaces[] = {20, 260, 500, 740};

// The page the book stands open at (0 ..), or -1 when no book is open.
int OpenPage(const Engine& e);

}  // namespace velmora
