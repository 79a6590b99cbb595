// The pay table a stacked column keeps standing over its lines where it has the room, as a
// machine's glass shows its pays: what each hand pays a line at the bet of the moment, the
// hands the last draw paid lit. Painted from the game's record and nothing else, it takes no
// taps and changes nothing of the game.
#pragma once

#include "platform/painter.h"
#include "platform/view.h"
#include "state/global_state.h"

namespace velmora {

// The hand categories the last draw paid a line for, one bit a category; none while a hand is
// dealt and held.
unsigned PaidCategories(const GlobalState& g);
void PaintStandingPayTable(Painter& p, const GlobalState& g, const Box& board);

}  // namespace velmora
