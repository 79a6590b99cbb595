// The exact return of a single hand played with the best hold every time, over every deal, and
// how often each category ends the hand: what a game type gives back at a bet per line, with
// no multiplier carried in from an earlier hand.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"

namespace velmora {

// The least common multiple of 47 choose 0..5. Every hold's chances are a whole number of
// its share, so the totals below are whole numbers and add up alike in any order.
inline constexpr std::int64_t kCompletionUnit = 7669695;

struct PerfectPlayTotals {
  std::int64_t deals = 0;  // deals counted, each kind by the deals it stands for
  // The best hold's expected pay, and its chance of ending in each category, summed over the
  // deals in units of 1 / kCompletionUnit.
  std::int64_t pay = 0;
  CategoryCounts endings{};

  PerfectPlayTotals& operator+=(const PerfectPlayTotals& other);
};

// Pay returned per credit staked, with `stake` credits staked on each deal.
double ReturnPerCredit(const PerfectPlayTotals& totals, int stake);
// The share of deals whose best hold ends in the category.
double Frequency(const PerfectPlayTotals& totals, HandCategory category);

// Called now and then on the calling thread with the deal kinds done so far.
using AnalysisProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// Plays the best hold of every kind of deal by the weights, on `threads` threads (the calling
// one among them); the totals do not depend on the number of threads. The weights stay below
// 400,000 credits, which keeps the sums within 64 bits.
PerfectPlayTotals AnalyzeDeals(const CompletionTables& tables, const PayWeights& weights,
                               std::span<const DealKind> kinds, int threads,
                               const AnalysisProgress& progress = {});

// The long-run return of play at the top bet per line with every line carrying its earned
// multiplier into the next hand, from the totals of single hands at that bet with no
// multiplier. There every pay scales with the line's multiplier, so the best hold does not
// depend on it, the categories of successive hands are independent, and a hand's multiplier
// is on average what the categories of the hand before award.
double CarriedMultiplierReturn(const CompletionTables& tables, const PerfectPlayTotals& top_bet);

}  // namespace velmora
