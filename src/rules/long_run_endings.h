// How often each hand ends a line when the hint's own long-run hold is played hand after hand
// at one bet per line on a fixed number of lines, each line carrying what it earns: the share
// of lines ending in each category over the chain's long run, every multiplier sum weighed by
// how often play stands at it.
#pragma once

#include <span>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/multiplier_chain.h"
#include "rules/multiplier_optimum.h"

namespace velmora {

using CategoryShares = CategoryRow<double>;

struct LongRunEndings {
  CategoryShares shares{};  // of lines, 0..1, by category
  BySum stationary{};       // the long-run share of hands played at each multiplier sum
};

// By the rules and the relative values the hold is chosen by (those the hint keeps), over the
// deal kinds given, on `threads` threads; the figures do not depend on the number of threads.
LongRunEndings EndingsOfLongRunPlay(const CompletionTables& tables, const ChainRules& rules,
                                    const BySum& relative, std::span<const DealKind> kinds,
                                    int threads);

// The same for several plays at once (each its rules and relative values), sharing the work on
// each deal that does not depend on the lines: the figures are those each alone gives.
std::vector<LongRunEndings> EndingsOfLongRunPlays(const CompletionTables& tables,
                                                  std::span<const ChainRules> rules,
                                                  std::span<const BySum> relative,
                                                  std::span<const DealKind> kinds, int threads);
// The same for the plays chains were solved to, in their order.
std::vector<LongRunEndings> EndingsOfLongRunPlays(const CompletionTables& tables,
                                                  std::span<const ChainSolution> solutions,
                                                  std::span<const DealKind> kinds, int threads);

}  // namespace velmora
