/*
 * Ranks the holds of a deal by worth, starting from the tie order and moving the hint's choice to
 * the front, then copies out the part the caller asked for.
 */
#include "rules/ranked_holds.h"

#include <algorithm>
#include <array>

#include "state/player_record.h"

namespace velmora {

std::vector<RankedHold> RankHolds(const LongRunHolds& holds, int count, int own) {
  std::array<int, kHolds> order = kHoldTieOrder;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return holds.Worth(a) > holds.Worth(b) + kHoldHair; });
  // The hint compares exactly where it can; its choice leads whatever rounding says.
  std::rotate(order.begin(), std::find(order.begin(), order.end(), holds.best),
              std::find(order.begin(), order.end(), holds.best) + 1);
  std::vector<RankedHold> ranked;
  for (int i = 0; i < kHolds; ++i) {
    const int hold = order[i];
    // With a count of 3 and own in ninth place the result has four entries, the last of rank 9.
    if (i >= count && hold != own) continue;
    ranked.push_back({hold, i + 1, holds.now[hold], holds.later[hold]});
  }
  return ranked;
}

}  // namespace velmora
