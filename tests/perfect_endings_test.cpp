// The record's yardstick, the table of how often perfect play ends a deal in each hand, is
// worked out afresh over every deal and must match: a change to a pay table or to the best
// hold's rule that left the table behind would show the player a wrong comparison.
#include "rules/perfect_endings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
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

}  // namespace
}  // namespace velmora
