// The cost of the hint's long-run figures: every hold of one dealt hand on three lines at the
// top bet, its pay now and the worth of the multipliers it earns, beside the single-hand hold
// values it builds on; and one pass of the exact solution over every kind of deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "deals.h"
#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/long_run_holds.h"
#include "rules/long_run_values.h"
#include "rules/multiplier_optimum.h"

namespace velmora {
namespace {

// As the hint asks: from the table's fields, the rules looked up and the stored values found.
void BM_LongRunHoldsOfOneHand(benchmark::State& state) {
  const int pokertype = static_cast<int>(state.range(0));
  const CompletionTables& tables = TablesFor(pokertype);
  const std::vector<DealtHand> deals = RandomDeals(4096);
  GlobalState g;
  g.pokertype = pokertype;
  g.bpl = 10;
  g.lines = static_cast<double>(state.range(1));
  g.multi1 = 2;
  g.multi2 = 7;
  g.multi3 = 12;
  std::size_t i = 0;
  for (auto _ : state) {
    const DealtHand& dealt = deals[i++ & (deals.size() - 1)];
    for (int k = 1; k <= 5; ++k) g.z[k] = dealt[k - 1];
    const LongRunHolds holds = TableLongRunHolds(tables, g);
    benchmark::DoNotOptimize(holds.best);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LongRunHoldsOfOneHand)
    ->Args({1, 3})
    ->Args({3, 3})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

// The single-hand figures of the same hands, for comparison.
void BM_SingleHandHoldsOfOneHand(benchmark::State& state) {
  const CompletionTables& tables = TablesFor(static_cast<int>(state.range(0)));
  const std::vector<DealtHand> deals = RandomDeals(4096);
  const int multis[] = {2, 7, 12};
  std::size_t i = 0;
  for (auto _ : state) {
    const HoldValues values = EvaluateHolds(tables, deals[i++ & (deals.size() - 1)], 10, multis);
    benchmark::DoNotOptimize(values.best);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleHandHoldsOfOneHand)->Arg(3)->Unit(benchmark::kMicrosecond);

// One pass of policy iteration on one thread, started from the stored values, so that it is the
// only pass: game type 3 on three lines at the top bet, the largest chain.
void BM_SolveChainOnePass(benchmark::State& state) {
  const CompletionTables& tables = TablesFor(3);
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  const StoredChain* stored = FindStoredChain(3, 10, 3);
  for (auto _ : state) {
    const ChainSolution solution = SolveChain(tables, 10, 3, kinds, 1, &stored->relative);
    benchmark::DoNotOptimize(solution.gain);
  }
}
BENCHMARK(BM_SolveChainOnePass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
