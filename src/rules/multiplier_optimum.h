// The best long-run play of the multiplier chain, solved exactly over every kind of deal by
// policy iteration: each pass takes, for every deal and every multiplier sum, the hold that is
// best by the relative values of the pass before, then solves the chain that play makes for its
// gain and relative values, until the play stays the best. The same passes measure the play
// that takes the best hold for the hand alone, with its earned multipliers carried.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/multiplier_chain.h"

namespace velmora {

struct ChainSolution {
  ChainRules rules;
  // Credits won per hand in the long run, the relative values of the sums (0 with every line at
  // 1), and the long-run share of hands played at each sum: of the best play.
  double gain = 0;
  BySum relative{};
  BySum stationary{};
  // The same gain for the single-hand best hold.
  double single_gain = 0;
  // The share of deals, over the best play's long run, on which its hold is not the single-hand
  // one.
  double differing = 0;
  int passes = 0;

  double Stake() const { return static_cast<double>(rules.lines) * rules.bpl; }
  double ReturnPerCredit() const { return gain / Stake(); }
  double SingleReturnPerCredit() const { return single_gain / Stake(); }
};

// Called on the calling thread after each pass, with the gain it found.
using ChainProgress = std::function<void(int pass, double gain)>;

// Over the deal kinds given (all of them for the real game, fewer for a smaller one), on
// `threads` threads; the figures do not depend on the number of threads. `start`, when given,
// are relative values to begin from, which a good guess makes converge in fewer passes.
ChainSolution SolveChain(const CompletionTables& tables, int bpl, int lines,
                         std::span<const DealKind> kinds, int threads, const BySum* start = nullptr,
                         const ChainProgress& progress = {});

// The same for several numbers of lines at once, in their order, sharing the work on each deal
// that does not depend on the lines: the figures are those SolveChain finds for each.
std::vector<ChainSolution> SolveChains(const CompletionTables& tables, int bpl,
                                       std::span<const int> line_counts,
                                       std::span<const DealKind> kinds, int threads,
                                       const BySum* start = nullptr,
                                       const ChainProgress& progress = {});

// How far what one line earns can move the relative value of the lines' sum, whatever the
// other lines earn: for each award group, the least and the most that a line going from 1 to
// that award adds to the relative value of any state it can leave. What every line earns adds
// up so, one line at a time, from the state of every line at 1, whose relative value is 0.
struct AwardReach {
  std::array<double, kMaxAwardGroups> least{};
  std::array<double, kMaxAwardGroups> most{};
};

AwardReach ReachOf(const ChainRules& rules, const BySum& relative);

// Each hold's long-run worth at sum s is about s * per_unit + now_rest + what it earns is worth
// later; `may_win` marks the holds that, by the reach of what they earn, can be the best at
// some state of the chain. Every other hold loses at every state by more than rounding can
// account for, so passing over it changes no choice.
struct HoldBounds {
  std::array<double, kHolds> per_unit{};
  std::array<double, kHolds> now_rest{};
  std::array<bool, kHolds> may_win{};
  // The holds may_win marks, in the tie order: never none, since the surest hold is one.
  std::array<int, kHolds> contenders{};
  int contending = 0;
};

HoldBounds BoundsOf(const ChainRules& rules, const AwardReach& reach, const DealOutlook& outlook);

// The hold that is best over the long run for a deal's outlook on lines whose multipliers sum
// to `sum`: the highest pay now plus the worth of what it earns; ties go by kHoldTieOrder.
// `later` is each hold's LaterWorth.
int BestLongRunHold(const ChainRules& rules, const DealOutlook& outlook,
                    const std::array<double, kHolds>& later, int sum);

// The same among the bounds' contenders, when every other hold is worth less; `later` need
// only be known for those.
int BestLongRunHold(const ChainRules& rules, const DealOutlook& outlook,
                    const std::array<double, kHolds>& later, int sum, const HoldBounds& bounds);

}  // namespace velmora
