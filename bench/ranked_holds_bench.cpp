// The cost of the hint's second answer: every hold of one dealt hand ranked, from the table's
// fields, on three lines at the top bet, the long-run figures worked out afresh each time.
#include <benchmark/benchmark.h>

#include <vector>

#include "deals.h"
#include "rules/long_run_holds.h"
#include "rules/ranked_holds.h"

namespace velmora {
namespace {

void BM_RankedHoldsOfOneHand(benchmark::State& state) {
  const CompletionTables& tables = TablesFor(static_cast<int>(state.range(0)));
  const std::vector<DealtHand> deals = RandomDeals(4096);
  GlobalState g;
  g.pokertype = static_cast<double>(state.range(0));
  g.bpl = 10;
  g.lines = 3;
  g.multi1 = 2;
  g.multi2 = 7;
  g.multi3 = 12;
  std::size_t i = 0;
  for (auto _ : state) {
    const DealtHand& dealt = deals[i++ & (deals.size() - 1)];
    for (int k = 1; k <= 5; ++k) g.z[k] = dealt[k - 1];
    const std::vector<RankedHold> ranked = RankHolds(TableLongRunHolds(tables, g), 5, 0);
    benchmark::DoNotOptimize(ranked.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RankedHoldsOfOneHand)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
