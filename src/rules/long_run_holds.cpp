/*
 * Rates the 32 holds of a deal by the credits they bring now plus what earned multipliers add
 * later. The table versions read cards, bet and multipliers from the game state and pass them to
 * EvaluateLongRun, which counts every hold's endings once and draws both figures from them.
 */
#include "rules/long_run_holds.h"

#include "rules/long_run_values.h"
#include "rules/multiplier_optimum.h"

namespace velmora {

LongRunHolds EvaluateLongRun(const CompletionTables& tables, const ChainRules& rules,
                             const BySum* relative, const DealtHand& dealt,
                             std::span<const int> multis) {
  // The multipliers enter only through their sum: 1, 1 and 4 are worth the same as 2, 2 and 2.
  int sum = 0;
  for (int multi : multis) sum += multi;
  const DealOutlook outlook = OutlookOf(rules, EveryHoldCategoryCounts(tables, dealt));
  LongRunHolds holds;
  holds.counts_later = relative != nullptr && rules.Carries();
  for (int hold = 0; hold < kHolds; ++hold) {
    holds.now[hold] = PayNow(rules, outlook[hold], hold, sum);
    if (holds.counts_later) holds.later[hold] = LaterWorth(rules, *relative, outlook[hold].chance);
  }
  // Where nothing is carried the pay totals are compared exactly.
  holds.best = holds.counts_later ? BestLongRunHold(rules, outlook, holds.later, sum)
                                  : BestHoldNow(rules, outlook, sum);
  return holds;
}

LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g,
                               const ChainRules& rules, const BySum* relative) {
  const TableDeal deal = DealOnTable(g);
  return EvaluateLongRun(tables, rules, relative, deal.dealt, deal.ActiveMultis());
}

LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g) {
  const TableDeal deal = DealOnTable(g);
  const int bpl = static_cast<int>(g.bpl);
  // Without a stored chain the relative values go in as null, so the later worth stays 0 and the
  // hold is chosen for this hand alone.
  const StoredChain* chain = FindStoredChain(tables.pokertype(), bpl, deal.lines);
  return EvaluateLongRun(tables, RulesOf(tables, bpl, deal.lines),
                         chain != nullptr ? &chain->relative : nullptr, deal.dealt,
                         deal.ActiveMultis());
}

}  // namespace velmora
