// The record's yardstick, the table of how often perfect play ends a deal in each hand, is
// worked out afresh over every deal and must match: a change to a pay table or to the best
// hold's rule that left the table behind would show the player a wrong comparison.
#include "rules/perfect_endings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/long_run_endings.h"
#include "rules/long_run_values.h"
#include "rules/multiplier_chain.h"
#include "rules/perfect_play.h"
#include "slow_build.h"
#include "state/player_record.h"

namespace velmora {
namespace {

TEST(PerfectEndings, TheTableIsWhatTheAnalysisOfEveryDealGives) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  const std::vector<int> slots =
      kSlowBuild ? std::vector<int>{0, 5} : std::vector<int>{0, 1, 2, 3, 4, 5};
  const int one_line[] = {1};
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    CompletionTables tables;
    tables.Prepare(pokertype);
    tables.PrepareAll();
    for (int slot : slots) {
      const int bpl = static_cast<int>(kBetLevels[slot]);
      const PerfectPlayTotals totals =
          AnalyzeDeals(tables, LinePayWeights(tables, bpl, one_line), kinds, threads);
      double sum = 0;
      for (int c = 0; c < kHandCategories; ++c) {
        const double exact = Frequency(totals, static_cast<HandCategory>(c));
        // The table keeps twelve places.
        EXPECT_NEAR(PerfectPlayShare(pokertype, slot, c), exact, 6e-13)
            << "game " << pokertype << " bet " << bpl << " category " << c;
        sum += PerfectPlayShare(pokertype, slot, c);
      }
      EXPECT_NEAR(sum, 1, 1e-10);
    }
  }
  EXPECT_EQ(PerfectPlayShare(0, 0, 0), 0);
  EXPECT_EQ(PerfectPlayShare(1, 6, 0), 0);
  EXPECT_EQ(PerfectPlayShare(1, 0, kHandCategories), 0);
}

// At 10 a line the yardstick is the hint's own long-run play, each line carrying what it
// earns: worked out afresh from the relative values the hint keeps, every sum weighed by the
// chain's long-run share of hands played at it.
TEST(PerfectEndings, TheLongRunTableIsWhatTheHintsOwnPlayGivesOverTheChainsLongRun) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (int pokertype = 1; pokertype <= 3; ++pokertype) {
    CompletionTables tables;
    tables.Prepare(pokertype);
    tables.PrepareAll();
    for (int lines = 1; lines <= 3; ++lines) {
      SCOPED_TRACE("game " + std::to_string(pokertype) + " on " + std::to_string(lines));
      const StoredChain* chain = FindStoredChain(pokertype, 10, lines);
      ASSERT_NE(chain, nullptr);
      const ChainRules rules = RulesOf(tables, 10, lines);
      const LongRunEndings endings =
          EndingsOfLongRunPlay(tables, rules, chain->relative, kinds, threads);
      double sum = 0, stationary = 0;
      for (int c = 0; c < kHandCategories; ++c) {
        EXPECT_NEAR(LongRunPlayShare(pokertype, lines, c), endings.shares[c], 6e-13) << c;
        sum += LongRunPlayShare(pokertype, lines, c);
      }
      EXPECT_NEAR(sum, 1, 1e-10);
      for (int i = 0; i < rules.States(); ++i) {
        EXPECT_GE(endings.stationary[rules.State(i)], 0);
        stationary += endings.stationary[rules.State(i)];
      }
      EXPECT_NEAR(stationary, 1, 1e-12);
    }
  }
  // An independent chain's figures for jacks or better: jacks or better and no win.
  const struct {
    int lines;
    double jacks, none;
  } known[] = {{1, 0.1941, 0.5657}, {3, 0.1950, 0.5648}};
  for (const auto& k : known) {
    EXPECT_NEAR(LongRunPlayShare(1, k.lines, 9), k.jacks, 5e-5) << k.lines;
    EXPECT_NEAR(LongRunPlayShare(1, k.lines, 0), k.none, 5e-5) << k.lines;
  }
  EXPECT_EQ(LongRunPlayShare(0, 1, 0), 0);
  EXPECT_EQ(LongRunPlayShare(1, 4, 0), 0);
}

}  // namespace
}  // namespace velmora
