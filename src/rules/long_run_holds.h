// What each hold of a dealt hand is worth over the long run of play at the table's bet: the
// credits it is expected to pay on this hand, with the multipliers in force, and what the
// multipliers it may earn for the next hand add; and the hold that is best so counted. This is
// what the hint shows, and what a trainer or a record of play can judge a hold by. The long run
// is play that goes on at the same bet per line on the same lines.
#pragma once

#include <array>
#include <span>

#include "rules/completion_tables.h"
#include "rules/hold_values.h"
#include "rules/multiplier_chain.h"
#include "state/global_state.h"

namespace velmora {

struct LongRunHolds {
  std::array<double, kHolds> now{};    // credits expected on this hand, summed over the lines
  std::array<double, kHolds> later{};  // credits the earned multipliers add; 0 where none count
  int best = 0;               // the highest now + later; ties go to the hold with more cards
  bool counts_later = false;  // whether a multiplier earned at this bet counts
  double Worth(int hold) const { return now[hold] + later[hold]; }
};

// For the active lines' multipliers `multis` (one entry per line, as many as rules.lines), by
// the rules of the tables' game type at a bet per line, with the chain's relative values;
// `relative` null counts no later worth.
LongRunHolds EvaluateLongRun(const CompletionTables& tables, const ChainRules& rules,
                             const BySum* relative, const DealtHand& dealt,
                             std::span<const int> multis);

// The holds of line 1 as dealt on the table, at its bet per line, on its active lines with the
// multipliers they carry, by the relative values kept in the source. The tables must be ready
// for the table's game type and the five cards dealt.
LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g);
// The same by given rules (which must be those of the table's bet per line and lines) and
// relative values, as a tool that has just solved the chain has them.
LongRunHolds TableLongRunHolds(const CompletionTables& tables, const GlobalState& g,
                               const ChainRules& rules, const BySum* relative);

}  // namespace velmora
