// How often each hand ends a deal when the best hold is played every time, by game type and
// bet per line: the yardstick the player's record measures its endings against. Worked out
// ahead, since the exact analysis takes longer than a frame may.
#pragma once

#include "rules/classifier.h"

namespace velmora {

// The share (0..1) of deals that end in `category` with perfect play of a single hand at the
// bet per line of slot `betSlot` (1, 2, 3, 4, 5, 10 in that order), no multiplier carried in.
double PerfectPlayShare(int pokertype, int betSlot, int category);

// The share (0..1) of lines that end in `category` at 10 a line on 1..3 lines when the hint's
// long-run hold is played every hand, each line carrying the multiplier it earns, over the
// long run of that play.
double LongRunPlayShare(int pokertype, int lines, int category);

}  // namespace velmora
