#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hand_index.h"
#include "rules/hold_values.h"
#include "rules/perfect_play.h"
#include "rules/play_simulation.h"
#include "slow_build.h"
#include "solver_fixture.h"

namespace velmora {
namespace {

TEST(DealKinds, StandForEveryDealExactlyOnce) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  EXPECT_EQ(kinds.size(), 134459u);
  // Each kind with its suits changed every way must give its number of deals, none of them
  // given by another kind.
  std::vector<bool> seen(kAllHands);
  std::int64_t deals = 0;
  std::array<int, 4> suits = {0, 1, 2, 3};
  for (const DealKind& kind : kinds) {
    std::vector<int> ranks;
    do {
      std::array<int, 5> cards;
      for (int k = 0; k < 5; ++k)
        cards[k] = CardIndex(CardOf(suits[SuitBlock(kind.cards[k])], Rank(kind.cards[k])));
      std::sort(cards.begin(), cards.end());
      const int rank = SetRank(cards.data(), 5);
      if (std::find(ranks.begin(), ranks.end(), rank) == ranks.end()) ranks.push_back(rank);
    } while (std::next_permutation(suits.begin(), suits.end()));
    ASSERT_EQ(static_cast<int>(ranks.size()), kind.deals);
    for (int rank : ranks) {
      ASSERT_FALSE(seen[rank]);
      seen[rank] = true;
    }
    deals += kind.deals;
  }
  EXPECT_EQ(deals, kAllHands);
}

TEST(PerfectPlay, SameFiguresOnAnyNumberOfThreads) {
  const CompletionTables& tables = Tables(2);
  const std::vector<DealKind> all = EnumerateDealKinds();
  std::vector<DealKind> kinds;
  for (std::size_t i = 0; i < all.size(); i += kSlowBuild ? 97 : 11) kinds.push_back(all[i]);
  const int lines[] = {3, 1};
  const PayWeights weights = LinePayWeights(tables, 5, lines);
  const PerfectPlayTotals one = AnalyzeDeals(tables, weights, kinds, 1);
  EXPECT_GT(one.pay, 0);
  for (int threads : {2, 3, 8}) {
    SCOPED_TRACE(threads);
    std::int64_t last_done = 0;
    const PerfectPlayTotals many =
        AnalyzeDeals(tables, weights, kinds, threads, [&](std::int64_t done, std::int64_t total) {
          EXPECT_GE(done, last_done);
          EXPECT_EQ(total, static_cast<std::int64_t>(kinds.size()));
          last_done = done;
        });
    EXPECT_EQ(last_done, static_cast<std::int64_t>(kinds.size()));
    EXPECT_EQ(many.deals, one.deals);
    EXPECT_EQ(many.pay, one.pay);
    EXPECT_EQ(many.endings, one.endings);
  }
}

// Nine for a full house and six for a flush, with 800 a coin for the royal flush at five coins:
// the pay table whose return with the best play is well known, 99.5439%.
TEST(PerfectPlay, JacksOrBetterAtFiveCoinsReturnsItsKnownFigure) {
  const CompletionTables& tables = Tables(1);
  const int one_line[] = {1};
  const PerfectPlayTotals totals =
      AnalyzeDeals(tables, LinePayWeights(tables, 5, one_line), EnumerateDealKinds(), AllThreads());
  EXPECT_EQ(totals.deals, kAllHands);
  EXPECT_EQ(std::round(ReturnPerCredit(totals, 5) * 1e6), 995439);
  std::int64_t endings = 0;
  for (std::int64_t n : totals.endings) endings += n;
  EXPECT_EQ(endings, kCompletionUnit * kAllHands);
}

TEST(Simulation, SameSeedPlaysTheSameHands) {
  const CompletionTables& tables = Tables(3);
  const SimulationResult first = SimulatePlay(tables, 2, 500, 9);
  const SimulationResult again = SimulatePlay(tables, 2, 500, 9);
  const SimulationResult other = SimulatePlay(tables, 2, 500, 10);
  EXPECT_EQ(first.hands, 500);
  EXPECT_EQ(first.wagered, 500 * 2 * 10);
  EXPECT_EQ(again.won, first.won);
  EXPECT_NE(other.won, first.won);
}

// Played long enough, the simulation must come out near the exact long-run figure: without the
// carried multipliers it would return half as much. The band is twice the 95% interval, so
// that a sound simulation fails it about once in fifteen thousand seeds.
TEST(Simulation, MeetsTheExactReturnWithCarriedMultipliers) {
  const CompletionTables& tables = Tables(1);
  const int one_line[] = {1};
  const double exact =
      CarriedMultiplierReturn(tables, AnalyzeDeals(tables, LinePayWeights(tables, 10, one_line),
                                                   EnumerateDealKinds(), AllThreads()));
  // A hand's multiplier is worth about 2 on average, which makes up for the top bet paying the
  // five-coin figure for ten coins.
  EXPECT_NEAR(exact, 0.997, 0.001);
  for (int lines : {1, 3}) {
    SCOPED_TRACE(lines);
    const std::int64_t hands = (kSlowBuild ? 30000 : 200000) / lines;
    const SimulationResult result = SimulatePlay(tables, lines, hands, 2024);
    EXPECT_GT(result.half_width, 0);
    EXPECT_LT(result.half_width, 0.2);
    EXPECT_NEAR(result.Return(), exact, 2 * result.half_width);
  }
}

}  // namespace
}  // namespace velmora
