// The game played hand after hand at one bet per line on a fixed number of lines, seen as a
// chain whose state is what the lines' multipliers add up to. Every line's expected pay is its
// multiplier times what the hold gives a multiplier of one, plus what no multiplier touches, so
// the lines' multipliers count only through their sum; and each line earns its next multiplier
// from its own final hand, drawn on its own from the same cards. What a hold is worth over the
// long run is its pay now plus the relative value of the sum its lines may carry next.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/completion_tables.h"
#include "rules/hold_values.h"

namespace velmora {

// Three lines of 12 at most.
inline constexpr int kMaxLines = 3;
inline constexpr int kMaxMultiplierSum = 36;
// The next multipliers a bet can award, 1 (none) among them: at most 1, 2, 3, 4, 7, 11, 12.
inline constexpr int kMaxAwardGroups = 8;

// A figure for each multiplier sum 0..kMaxMultiplierSum; only the sums the lines can reach mean
// anything.
using BySum = std::array<double, kMaxMultiplierSum + 1>;

struct ChainRules {
  int pokertype = 0;
  int bpl = 0;
  int lines = 0;
  // The different multipliers a line can earn, 1 first, and by category the one it earns.
  int groups = 0;
  std::array<int, kMaxAwardGroups> award{};
  CategoryRow<int> group{};
  // By category, the credits a line pays per unit of its multiplier, and those it pays whatever
  // the multiplier.
  CategoryRow<std::int64_t> scaled{};
  CategoryRow<std::int64_t> flat{};
  // The sums that 1, 2, ... lines can carry into the next hand, each list rising; the last are
  // the states of the chain, `lines` (every line at 1) among them.
  std::array<int, kMaxLines + 1> reach_count{};
  std::array<std::array<int, kMaxMultiplierSum + 1>, kMaxLines + 1> reach{};
  int States() const { return reach_count[lines]; }
  int State(int i) const { return reach[lines][i]; }

  // Whether any multiplier counts at this bet: if not, every hand stands alone.
  bool Carries() const { return groups > 1; }
};

// The rules of the game type the tables serve, at a bet per line (1..5 or 10) on 1..3 lines.
ChainRules RulesOf(const CompletionTables& tables, int bpl, int lines);

// What one hold promises a single line: the pay per unit of multiplier and the pay untouched by
// it as exact totals over the hold's completions, and the chance of each award.
struct HoldOutlook {
  std::int64_t scaled = 0;
  std::int64_t flat = 0;
  std::array<double, kMaxAwardGroups> chance{};
};
using DealOutlook = std::array<HoldOutlook, kHolds>;

DealOutlook OutlookOf(const ChainRules& rules, const std::array<CategoryCounts, kHolds>& endings);

// The credits of a hold on the lines whose multipliers sum to `sum`, summed over its
// completions: exact, so that holds compared by it tie where they are equal.
inline std::int64_t PayTotal(const ChainRules& rules, const HoldOutlook& outlook, int sum) {
  return sum * outlook.scaled + rules.lines * outlook.flat;
}

// The expected credits of a hold on the lines whose multipliers sum to `sum`.
inline double PayNow(const ChainRules& rules, const HoldOutlook& outlook, int hold, int sum) {
  return static_cast<double>(PayTotal(rules, outlook, sum)) /
         static_cast<double>(Completions(hold));
}

// The best hold for this hand alone at that sum, by BestHold.
int BestHoldNow(const ChainRules& rules, const DealOutlook& outlook, int sum);

// The chance of each multiplier sum on the next hand when every line draws to a hold whose
// awards have these chances, written at the chain's states of `next`; its other sums are left
// as they were.
void NextSums(const ChainRules& rules, const std::array<double, kMaxAwardGroups>& chance,
              BySum& next);

// Of the chances NextSums wrote, only the states they reach (by the chain's state index, rising)
// and their chances. What a play is summed to gains nothing from a state it cannot reach, a
// zero chance, so leaving those out changes no sum by as much as its last digit.
struct ReachedSums {
  int count = 0;
  // Only the first `count` are set: clearing the rest would cost more than the sums they spare.
  std::array<int, kMaxMultiplierSum + 1> state;
  std::array<double, kMaxMultiplierSum + 1> chance;
};

ReachedSums ReachedOf(const ChainRules& rules, const BySum& next);

// What the multipliers a hold may earn are worth over the long run: the expected relative value
// of the next hand's sum.
double LaterWorth(const ChainRules& rules, const BySum& relative,
                  const std::array<double, kMaxAwardGroups>& chance);

}  // namespace velmora
