// The cost of the best-hold figures: one dealt hand's 32 hold values, the preparation of a game
// type's tables (at once, and the longest of its slices), and one exact analysis of a game type
// at a bet per line over every kind of deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "deals.h"
#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/perfect_play.h"

namespace velmora {
namespace {

// Three lines at the top bet, each with its own multiplier: the costliest figures the table asks.
void BM_HoldValuesOfOneHand(benchmark::State& state) {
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
BENCHMARK(BM_HoldValuesOfOneHand)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_PrepareTables(benchmark::State& state) {
  const int pokertype = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CompletionTables tables;
    tables.Prepare(pokertype);
    tables.PrepareAll();
    benchmark::DoNotOptimize(tables.WithNone());
  }
}
BENCHMARK(BM_PrepareTables)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A whole preparation in slices of the given budget, with the longest step as a counter (the
// Prepare call that sets the tables up counts as one): what one frame may spend on it, at the
// table's budget a frame and at a larger one.
void BM_PrepareInSlices(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::int64_t budget = state.range(0);
  double longest = 0;
  std::int64_t slices = 0;
  const auto step_took = [&](Clock::time_point start) {
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    longest = std::max(longest, took.count());
  };
  for (auto _ : state) {
    CompletionTables tables;
    const Clock::time_point start = Clock::now();
    tables.Prepare(1);
    step_took(start);
    for (bool ready = false; !ready; ++slices) {
      const Clock::time_point slice_start = Clock::now();
      ready = tables.PrepareSlice(budget);
      step_took(slice_start);
    }
  }
  state.counters["longest_step_ms"] = longest;
  state.counters["slices"] =
      benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrepareInSlices)
    ->Arg(CompletionTables::kFrameBudget)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// One game type at one bet per line, one thread, tables ready beforehand.
void BM_AnalyzeGame(benchmark::State& state) {
  const CompletionTables& tables = TablesFor(static_cast<int>(state.range(0)));
  const int one_line[] = {1};
  const PayWeights weights = LinePayWeights(tables, static_cast<int>(state.range(1)), one_line);
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  for (auto _ : state) {
    const PerfectPlayTotals totals = AnalyzeDeals(tables, weights, kinds, 1);
    benchmark::DoNotOptimize(totals.pay);
  }
}
BENCHMARK(BM_AnalyzeGame)->Args({1, 5})->Args({3, 1})->Unit(benchmark::kMillisecond);

void BM_EnumerateDealKinds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EnumerateDealKinds().size());
}
BENCHMARK(BM_EnumerateDealKinds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
