#include "rules/long_run_holds.h"

#include <algorithm>

#include "rules/long_run_values.h"
#include "rules/multiplier_optimum.h"

namespace velmora {

LongRunHolds EvaluateLongRun(const CompletionTables& tables, const ChainRules& rules,
                             const BySum* relative, const DealtHand& dealt,
                             std::span<const int> multis) {
  int sum = 0;
  for (int multi : multis) sum += multi;
  const DealOutlook outlook = OutlookOf(rules, EveryHoldCategoryCounts(tables, dealt));
  LongRunHolds holds;
  holds.counts_later = relative != nullptr && rules.Carries();
  std::array<std::int64_t, kHolds> total{};
  for (int hold = 0; hold < kHolds; ++hold) {
    total[hold] = sum * outlook[hold].scaled + rules.lines * outlook[hold].flat;
    holds.now[hold] = PayNow(rules, outlook[hold], hold, sum);
    if (holds.counts_later) holds.later[hold] = LaterWorth(rules, *relative, outlook[hold].chance);
  }
  // Where nothing is carried the pay totals are compared exactly.
  holds.best =
      holds.counts_later ? BestLongRunHold(rules, outlook, holds.later, sum) : BestHold(total);
  return holds;
}

namespace {

int ActiveLines(const GlobalState& g) {
  return std::clamp(static_cast<int>(g.lines), 1, kMaxLines);
}

}  // namespace

LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g,
                               const ChainRules& rules, const BySum* relative) {
  DealtHand dealt{};
  for (int k = 1; k <= 5; ++k) dealt[k - 1] = static_cast<CardCode>(g.z[k]);
  const int lines = ActiveLines(g);
  std::array<int, kMaxLines> multis{};
  for (int line = 1; line <= lines; ++line)
    multis[line - 1] = static_cast<int>(g.*Line(line).multi);
  return EvaluateLongRun(tables, rules, relative, dealt,
                         std::span<const int>(multis.data(), lines));
}

LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g) {
  const int bpl = static_cast<int>(g.bpl);
  const int lines = ActiveLines(g);
  const StoredChain* chain = FindStoredChain(tables.pokertype(), bpl, lines);
  return TableLongRunHolds(tables, g, RulesOf(tables, bpl, lines),
                           chain != nullptr ? &chain->relative : nullptr);
}

}  // namespace velmora
