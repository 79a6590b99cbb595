// The ranking of every hold: the hint's hold first, the rest by worth with the hint's own tie
// order, the top few and the player's hold wherever it stands.
#include "rules/ranked_holds.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/completion_tables.h"
#include "solver_fixture.h"

namespace velmora {
namespace {

TEST(RankedHolds, RankByWorthWithTheHintsHoldFirstAndThePlayersOwnHoldWhereverItStands) {
  LongRunHolds holds;
  holds.counts_later = true;
  for (int hold = 0; hold < kHolds; ++hold) holds.now[hold] = hold * 0.1;
  holds.later[3] = 10;  // 0.3 + 10 leads
  holds.now[7] = 0.5;   // ties with hold 5 (0.5): 7 holds three cards, 5 two, so 7 first
  holds.best = 3;
  const std::vector<RankedHold> ranked = RankHolds(holds, 5, 0);
  std::vector<int> order;
  for (const RankedHold& r : ranked) order.push_back(r.hold);
  // 31 (3.1) and down, then the player's own hold, draw five, last of all.
  EXPECT_EQ(order, (std::vector<int>{3, 31, 30, 29, 28, 0}));
  EXPECT_EQ(ranked.back().rank, kHolds);
  EXPECT_DOUBLE_EQ(ranked.front().Worth(), 10.3);
  for (std::size_t i = 0; i + 1 < ranked.size(); ++i)
    EXPECT_GE(ranked[i].Worth(), ranked[i + 1].Worth());

  std::vector<int> tied;
  for (const RankedHold& r : RankHolds(holds, kHolds, 0)) tied.push_back(r.hold);
  const auto at = [&](int hold) {
    return std::find(tied.begin(), tied.end(), hold) - tied.begin();
  };
  EXPECT_LT(at(7), at(5)) << "equal worths go by the hint's tie order";
  EXPECT_EQ(tied.size(), static_cast<std::size_t>(kHolds));
  // The player's hold among the top ones is not repeated.
  EXPECT_EQ(RankHolds(holds, 5, 31).size(), 5u);
}

// On a real deal the ranking's first hold is the one the hint marks, with its figures.
TEST(RankedHolds, OnARealDealTheFirstIsTheHintsHold) {
  const CompletionTables& tables = Tables(1);
  GlobalState g;
  g.pokertype = 1;
  g.bpl = 10;
  g.lines = 3;
  g.multi1 = g.multi2 = g.multi3 = 1;
  const CardCode cards[] = {42, 13, 28, 48, 43};
  for (int k = 1; k <= 5; ++k) g.z[k] = cards[k - 1];
  const LongRunHolds holds = TableLongRunHolds(tables, g);
  const std::vector<RankedHold> ranked = RankHolds(holds, 5, 0b10000);
  ASSERT_EQ(ranked.size(), 6u);
  EXPECT_EQ(ranked[0].hold, holds.best);
  EXPECT_EQ(ranked[0].hold, 0b10111);
  EXPECT_NEAR(ranked[0].now, 6.06, 0.005);
  EXPECT_NEAR(ranked[0].later, 8.54, 0.005);
  EXPECT_EQ(ranked[5].hold, 0b10000);
  EXPECT_EQ(ranked[5].rank, 12);
}

}  // namespace
}  // namespace velmora
