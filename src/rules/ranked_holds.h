// Every hold of a deal in the order of its long-run worth, as a player studying the game wants
// to see them: the best first, the hold the hint marks at the top.
#pragma once

#include <vector>

#include "rules/long_run_holds.h"

namespace velmora {

struct RankedHold {
  int hold = 0;
  int rank = 1;  // 1 for the best
  double now = 0;
  double later = 0;
  double Worth() const { return now + later; }
};

// The first `count` holds, and then `own` with its rank if it is not among them. Holds within
// a hair of each other share an order by kHoldTieOrder, as the hint breaks its ties.
std::vector<RankedHold> RankHolds(const LongRunHolds& holds, int count, int own);

}  // namespace velmora
