/*
 * Turns a bet's pay rules into the figures its multiplier chain is solved from, and works out what
 * a hold leads to on the next hand. RulesOf comes first, fixing the award groups and reachable
 * sums that the later steps index by. OutlookOf then reduces category counts to pay totals and
 * award chances, which go to NextSums for a full distribution or to LaterWorth for one expected
 * value.
 */
#include "rules/multiplier_chain.h"

#include <algorithm>

#include "rules/pay_tables.h"

namespace velmora {

ChainRules RulesOf(const CompletionTables& tables, int bpl, int lines) {
  ChainRules rules;
  rules.pokertype = tables.pokertype();
  rules.bpl = bpl;
  // Keeps the line count within the rows of reach, whatever is asked for.
  rules.lines = std::clamp(lines, 1, kMaxLines);
  rules.groups = 1;
  rules.award[0] = 1;
  for (int c = 0; c < kHandCategories; ++c) {
    const auto category = static_cast<HandCategory>(c);
    const FlagSet flags(tables.FlagOf(category));
    // Pay is linear in the multiplier: what a multiplier of 2 pays beyond one of 1 is the part
    // it scales.
    const LinePayment one = LinePay(rules.pokertype, category, flags, bpl, 1);
    const LinePayment two = LinePay(rules.pokertype, category, flags, bpl, 2);
    // A line paying 10 at multiplier 1 and 18 at 2 gets scaled 8 and flat 2.
    rules.scaled[c] = two.amount - one.amount;
    rules.flat[c] = one.amount - rules.scaled[c];
    // A category that pays nothing or names no next multiplier earns 1, which is group 0, so each
    // category has a group.
    const int award = one.pays && one.next > 0 ? one.next : 1;
    int group = 0;
    while (group < rules.groups && rules.award[group] != award) ++group;
    if (group == rules.groups) rules.award[rules.groups++] = award;
    rules.group[c] = group;
  }
  // No lines sum to 0: the seed for the first line, and the row LaterWorth reads when there is
  // just one. With awards 1 and 2 the next rows hold 1 to 2, 2 to 4 and 3 to 6.
  rules.reach_count[0] = 1;
  rules.reach[0][0] = 0;
  for (int k = 1; k <= rules.lines; ++k) {
    std::array<bool, kMaxMultiplierSum + 1> seen{};
    for (int i = 0; i < rules.reach_count[k - 1]; ++i)
      for (int g = 0; g < rules.groups; ++g) seen[rules.reach[k - 1][i] + rules.award[g]] = true;
    // Scanning upward lists each sum once and in rising order; BoundsOf takes the first and last
    // states as the lowest and highest sums.
    for (int s = 0; s <= kMaxMultiplierSum; ++s)
      if (seen[s]) rules.reach[k][rules.reach_count[k]++] = s;
  }
  return rules;
}

DealOutlook OutlookOf(const ChainRules& rules, const std::array<CategoryCounts, kHolds>& endings) {
  DealOutlook outlook{};
  for (int hold = 0; hold < kHolds; ++hold) {
    HoldOutlook& o = outlook[hold];
    std::array<std::int64_t, kMaxAwardGroups> by_group{};
    for (int c = 0; c < kHandCategories; ++c) {
      const std::int64_t n = endings[hold][c];
      o.scaled += n * rules.scaled[c];
      o.flat += n * rules.flat[c];
      by_group[rules.group[c]] += n;
    }
    const double completions = static_cast<double>(Completions(hold));
    for (int g = 0; g < rules.groups; ++g)
      o.chance[g] = static_cast<double>(by_group[g]) / completions;
  }
  return outlook;
}

int BestHoldNow(const ChainRules& rules, const DealOutlook& outlook, int sum) {
  std::array<std::int64_t, kHolds> total;
  for (int hold = 0; hold < kHolds; ++hold) total[hold] = PayTotal(rules, outlook[hold], sum);
  return BestHold(total);
}

namespace {

// The chances of the sums of the first `lines` lines, as a list of the groups with a chance.
struct Awards {
  int count = 0;
  std::array<int, kMaxAwardGroups> award{};
  std::array<double, kMaxAwardGroups> chance{};
};

Awards PossibleAwards(const ChainRules& rules, const std::array<double, kMaxAwardGroups>& chance) {
  Awards a;
  for (int g = 0; g < rules.groups; ++g) {
    // An award that no completion earns has a count of 0 and so a chance of exactly 0, which makes
    // the plain comparison sound.
    if (chance[g] == 0) continue;
    a.award[a.count] = rules.award[g];
    a.chance[a.count++] = chance[g];
  }
  return a;
}

// The chances of the sums that `lines` lines reach, written at those sums of `out` alone; the
// levels between go to a scratch table, each level clearing only the sums it reaches.
void SumsOf(const ChainRules& rules, const Awards& awards, int lines, BySum& out) {
  if (lines == 0) {
    out[0] = 1;
    return;
  }
  BySum scratch;
  // The tables swap lines - 1 times, so an odd count must start in out and an even one in scratch
  // for the last level to land in out.
  BySum* now = lines % 2 == 1 ? &out : &scratch;
  BySum* next = lines % 2 == 1 ? &scratch : &out;
  for (int i = 0; i < rules.reach_count[1]; ++i) (*now)[rules.reach[1][i]] = 0;
  for (int g = 0; g < awards.count; ++g) (*now)[awards.award[g]] += awards.chance[g];
  for (int k = 2; k <= lines; ++k) {
    // This table holds unset values or the level two back, and the chances below are added onto
    // what is there.
    for (int i = 0; i < rules.reach_count[k]; ++i) (*next)[rules.reach[k][i]] = 0;
    for (int i = 0; i < rules.reach_count[k - 1]; ++i) {
      const int s = rules.reach[k - 1][i];
      const double p = (*now)[s];
      if (p == 0) continue;
      for (int g = 0; g < awards.count; ++g) (*next)[s + awards.award[g]] += p * awards.chance[g];
    }
    std::swap(now, next);
  }
}

}  // namespace

void NextSums(const ChainRules& rules, const std::array<double, kMaxAwardGroups>& chance,
              BySum& next) {
  SumsOf(rules, PossibleAwards(rules, chance), rules.lines, next);
}

ReachedSums ReachedOf(const ChainRules& rules, const BySum& next) {
  ReachedSums reached;
  for (int i = 0; i < rules.States(); ++i) {
    const double chance = next[rules.State(i)];
    if (chance == 0) continue;
    reached.state[reached.count] = i;
    reached.chance[reached.count] = chance;
    ++reached.count;
  }
  return reached;
}

double LaterWorth(const ChainRules& rules, const BySum& relative,
                  const std::array<double, kMaxAwardGroups>& chance) {
  // The last line's draw goes straight into the relative values, sparing the last table.
  const Awards awards = PossibleAwards(rules, chance);
  const int before = rules.lines - 1;
  BySum sums;
  SumsOf(rules, awards, before, sums);
  // Two lines earning 1 or 2 at chances 0.75 and 0.25, with relative values 0, 4 and 10 at sums 2,
  // 3 and 4, give 0.75 * 1 + 0.25 * 5.5 = 2.125.
  double worth = 0;
  for (int i = 0; i < rules.reach_count[before]; ++i) {
    const int s = rules.reach[before][i];
    const double p = sums[s];
    if (p == 0) continue;
    double ahead = 0;
    for (int g = 0; g < awards.count; ++g)
      ahead += awards.chance[g] * relative[s + awards.award[g]];
    worth += p * ahead;
  }
  return worth;
}

}  // namespace velmora
