#include "rules/multiplier_chain.h"

#include <algorithm>

#include "rules/pay_tables.h"

namespace velmora {

ChainRules RulesOf(const CompletionTables& tables, int bpl, int lines) {
  ChainRules rules;
  rules.pokertype = tables.pokertype();
  rules.bpl = bpl;
  rules.lines = std::clamp(lines, 1, kMaxLines);
  rules.groups = 1;
  rules.award[0] = 1;
  for (int c = 0; c < kHandCategories; ++c) {
    const auto category = static_cast<HandCategory>(c);
    const FlagSet flags(tables.FlagOf(category));
    // Pay is linear in the multiplier: what two more than one adds is the scaled part.
    const LinePayment one = LinePay(rules.pokertype, category, flags, bpl, 1);
    const LinePayment two = LinePay(rules.pokertype, category, flags, bpl, 2);
    rules.scaled[c] = two.amount - one.amount;
    rules.flat[c] = one.amount - rules.scaled[c];
    const int award = one.pays && one.next > 0 ? one.next : 1;
    int group = 0;
    while (group < rules.groups && rules.award[group] != award) ++group;
    if (group == rules.groups) rules.award[rules.groups++] = award;
    rules.group[c] = group;
  }
  rules.reach_count[0] = 1;
  rules.reach[0][0] = 0;
  for (int k = 1; k <= rules.lines; ++k) {
    std::array<bool, kMaxMultiplierSum + 1> seen{};
    for (int i = 0; i < rules.reach_count[k - 1]; ++i)
      for (int g = 0; g < rules.groups; ++g) seen[rules.reach[k - 1][i] + rules.award[g]] = true;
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

BySum NextSums(const ChainRules& rules, const std::array<double, kMaxAwardGroups>& chance) {
  BySum now{};
  now[0] = 1;
  for (int k = 1; k <= rules.lines; ++k) {
    BySum next{};
    for (int i = 0; i < rules.reach_count[k - 1]; ++i) {
      const int s = rules.reach[k - 1][i];
      for (int g = 0; g < rules.groups; ++g) next[s + rules.award[g]] += now[s] * chance[g];
    }
    now = next;
  }
  return now;
}

double LaterWorth(const ChainRules& rules, const BySum& relative,
                  const std::array<double, kMaxAwardGroups>& chance) {
  const BySum next = NextSums(rules, chance);
  double worth = 0;
  for (int i = 0; i < rules.States(); ++i) {
    const int s = rules.State(i);
    worth += next[s] * relative[s];
  }
  return worth;
}

}  // namespace velmora
