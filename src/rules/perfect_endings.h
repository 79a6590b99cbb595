// How often each hand ends a deal when the best hold is played every time, by game type and
// bet per line: the yardstick the player's record measures its endings against. Worked out
// ahead, since the exact analysis takes longer than a frame may.
#pragma once

#include "rules/classifier.h"

namespace velmora {

// The share (0..1) of deals that end in `category` with perfect play of a single hand at the
// bet per line of slot `betSlot` (1, 2, 3, 4, 5, 10 in that order), no multiplier carried in.
double PerfectPlayShare(int pokertype, int betSlot, int category);

}  // namespace velmora
