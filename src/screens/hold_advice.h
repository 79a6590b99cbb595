// Advice on any hand: a screen where the player picks five cards, a game, a bet, the lines and
// the multipliers they carry, and sees every hold ranked as the hint ranks the table's.
#pragma once

#include "platform/engine.h"

namespace velmora {

const Screen& AdviceScreen();

// The button that opens it from a book of pages, in the book's free place, on the pages for
// which `on` says so.
void CreateAdviceButton(Engine& e, bool (*on)(int page));

}  // namespace velmora
