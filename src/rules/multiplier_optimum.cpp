#include "rules/multiplier_optimum.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

namespace {

constexpr int kStates = kMaxMultiplierSum + 1;
using Square = std::array<BySum, kStates>;

// Deal kinds a thread takes at a time. Each chunk's sums are kept apart and added in chunk
// order, so that the rounding, and every figure, is the same however the chunks were shared.
constexpr std::size_t kChunk = 256;
constexpr int kMostPasses = 40;
// Policy iteration ends when a pass moves no relative value by more than rounding does.
constexpr double kValueTolerance = 1e-9;

// What a play earns and where it leads from each state (by state index), summed over deals
// with their weights.
struct PlaySums {
  BySum reward{};
  Square move{};
};

struct PassSums {
  double deals = 0;
  PlaySums best;
  PlaySums single;
  BySum differing{};

  void Add(const PassSums& other) {
    deals += other.deals;
    for (int i = 0; i < kStates; ++i) {
      best.reward[i] += other.best.reward[i];
      single.reward[i] += other.single.reward[i];
      differing[i] += other.differing[i];
      for (int j = 0; j < kStates; ++j) {
        best.move[i][j] += other.best.move[i][j];
        single.move[i][j] += other.single.move[i][j];
      }
    }
  }
};

}  // namespace

AwardReach ReachOf(const ChainRules& rules, const BySum& relative) {
  AwardReach reach;
  std::array<bool, kStates> state{};
  for (int i = 0; i < rules.States(); ++i) state[rules.State(i)] = true;
  for (int g = 0; g < rules.groups; ++g) {
    const int step = rules.award[g] - 1;
    bool any = false;
    for (int i = 0; i < rules.States(); ++i) {
      const int from = rules.State(i);
      if (from + step >= kStates || !state[from + step]) continue;
      const double by = relative[from + step] - relative[from];
      reach.least[g] = any ? std::min(reach.least[g], by) : by;
      reach.most[g] = any ? std::max(reach.most[g], by) : by;
      any = true;
    }
  }
  return reach;
}

namespace {

// Rounding in the exact sums is far below this; a hold is passed over only when even its best
// case loses to another's worst by more.
constexpr double kBoundMargin = 1e-6;

// `single_too`: whether to sum the single-hand play as well, which is the same in every pass.
void PlayDeal(const ChainRules& rules, const BySum& relative, const AwardReach& reach,
              const DealOutlook& outlook, const DealKind& kind, bool single_too, PassSums& sums) {
  const int n = rules.States();
  const HoldBounds bounds = BoundsOf(rules, reach, outlook);
  const std::array<double, kHolds>& per_unit = bounds.per_unit;
  const std::array<bool, kHolds>& may_win = bounds.may_win;
  // Each hold's next sums, those it can reach, once asked for.
  std::array<ReachedSums, kHolds> next;
  std::array<bool, kHolds> known{};
  const auto next_of = [&](int hold) -> const ReachedSums& {
    if (!known[hold]) {
      BySum by_sum;
      NextSums(rules, outlook[hold].chance, by_sum);
      next[hold] = ReachedOf(rules, by_sum);
      known[hold] = true;
    }
    return next[hold];
  };
  std::array<double, kHolds> rest;
  for (int hold = 0; hold < kHolds; ++hold) {
    if (!may_win[hold]) continue;
    const ReachedSums& to = next_of(hold);
    rest[hold] = bounds.now_rest[hold];
    for (int k = 0; k < to.count; ++k)
      rest[hold] += to.chance[k] * relative[rules.State(to.state[k])];
  }
  const double w = kind.deals;
  sums.deals += w;
  const auto add = [&](PlaySums& play, int i, int sum, int hold) {
    play.reward[i] += w * PayNow(rules, outlook[hold], hold, sum);
    const ReachedSums& to = next_of(hold);
    for (int k = 0; k < to.count; ++k) play.move[i][to.state[k]] += w * to.chance[k];
  };
  // Where no pay escapes the multiplier, the hand alone ranks the holds alike at every sum.
  const bool all_scaled =
      std::all_of(outlook.begin(), outlook.end(), [](const HoldOutlook& o) { return o.flat == 0; });
  const std::array<int, kHolds>& contenders = bounds.contenders;
  int single = -1;
  for (int i = 0; i < n; ++i) {
    const int sum = rules.State(i);
    if (single < 0 || !all_scaled) single = BestHoldNow(rules, outlook, sum);
    // The first in the tie order of those with the highest worth, as over every hold: the
    // holds passed over are all worth less.
    int best = contenders[0];
    double best_worth = sum * per_unit[best] + rest[best];
    for (int c = 1; c < bounds.contending; ++c) {
      const int hold = contenders[c];
      const double worth = sum * per_unit[hold] + rest[hold];
      if (worth > best_worth) {
        best = hold;
        best_worth = worth;
      }
    }
    add(sums.best, i, sum, best);
    if (single_too) add(sums.single, i, sum, single);
    if (best != single) sums.differing[i] += w;
  }
}

// A chain in the middle of its policy iteration: its rules and the relative values its next
// pass plays by.
struct Chain {
  const ChainRules* rules;
  BySum relative{};
  AwardReach reach{};
};

// One pass of every chain given over the same deals: they differ only in their number of
// lines, so each deal's outlook, the costliest part, is worked out once for all of them. The
// sums come back by chain.
std::vector<PassSums> Pass(const CompletionTables& tables, std::span<const Chain* const> chains,
                           std::span<const DealKind> kinds, bool single_too, int threads) {
  const std::size_t chunks = (kinds.size() + kChunk - 1) / kChunk;
  const std::size_t count = chains.size();
  std::vector<PassSums> sums(count);
  // Each chunk's sums wait only until every chunk before them is added, then go.
  std::vector<std::unique_ptr<std::vector<PassSums>>> done(chunks);
  std::size_t added = 0;
  std::mutex adding;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (;;) {
      const std::size_t chunk = next.fetch_add(1);
      if (chunk >= chunks) return;
      auto part = std::make_unique<std::vector<PassSums>>(count);
      const std::size_t end = std::min(kinds.size(), (chunk + 1) * kChunk);
      for (std::size_t k = chunk * kChunk; k < end; ++k) {
        const DealOutlook outlook =
            OutlookOf(*chains[0]->rules, EveryHoldCategoryCounts(tables, kinds[k].cards));
        for (std::size_t c = 0; c < count; ++c)
          PlayDeal(*chains[c]->rules, chains[c]->relative, chains[c]->reach, outlook, kinds[k],
                   single_too, (*part)[c]);
      }
      const std::lock_guard<std::mutex> lock(adding);
      done[chunk] = std::move(part);
      for (; added < chunks && done[added] != nullptr; ++added) {
        for (std::size_t c = 0; c < count; ++c) sums[c].Add((*done[added])[c]);
        done[added].reset();
      }
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  return sums;
}

// Solves a x = b in place by elimination with partial pivoting; n is at most kStates.
BySum Solve(Square a, BySum b, int n) {
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row)
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (int row = col + 1; row < n; ++row) {
      const double factor = a[row][col] / a[col][col];
      if (factor == 0) continue;
      for (int k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  BySum x{};
  for (int row = n - 1; row >= 0; --row) {
    double v = b[row];
    for (int k = row + 1; k < n; ++k) v -= a[row][k] * x[k];
    x[row] = v / a[row][row];
  }
  return x;
}

struct Evaluation {
  double gain = 0;
  BySum relative{};    // by sum
  BySum stationary{};  // by sum
};

// The gain and relative values of a fixed play, from g + f(i) = r(i) + sum_j p(i, j) f(j) with
// f 0 at the state of every line at 1, and its long-run shares from pi = pi p.
Evaluation Evaluate(const ChainRules& rules, const PlaySums& play, double deals) {
  const int n = rules.States();
  int ref = 0;
  while (rules.State(ref) != rules.lines) ++ref;
  Square a{};
  BySum b{};
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = (i == j ? 1.0 : 0.0) - play.move[i][j] / deals;
    a[i][ref] = 1;  // the unknown in the reference state's place is the gain
    b[i] = play.reward[i] / deals;
  }
  const BySum x = Solve(a, b, n);
  Evaluation e;
  e.gain = x[ref];
  for (int i = 0; i < n; ++i) e.relative[rules.State(i)] = i == ref ? 0 : x[i];

  // pi (I - p) = 0 with the shares adding up to 1 in place of the last equation.
  Square t{};
  BySum ones{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t[j][i] = (i == j ? 1.0 : 0.0) - play.move[i][j] / deals;
  for (int i = 0; i < n; ++i) t[n - 1][i] = 1;
  ones[n - 1] = 1;
  const BySum pi = Solve(t, ones, n);
  for (int i = 0; i < n; ++i) e.stationary[rules.State(i)] = pi[i];
  return e;
}

}  // namespace

HoldBounds BoundsOf(const ChainRules& rules, const AwardReach& reach, const DealOutlook& outlook) {
  HoldBounds bounds;
  const int n = rules.States();
  std::array<double, kHolds>& per_unit = bounds.per_unit;
  std::array<double, kHolds>& now_rest = bounds.now_rest;
  // Each hold's long-run worth at sum s is s * per_unit + rest.
  // Bounds on what the sum its lines carry next is worth, from the award chances alone.
  std::array<double, kHolds> low;
  std::array<double, kHolds> high;
  for (int hold = 0; hold < kHolds; ++hold) {
    const double completions = static_cast<double>(Completions(hold));
    per_unit[hold] = static_cast<double>(outlook[hold].scaled) / completions;
    now_rest[hold] = static_cast<double>(rules.lines * outlook[hold].flat) / completions;
    double least = 0, most = 0;
    for (int g = 0; g < rules.groups; ++g) {
      least += outlook[hold].chance[g] * reach.least[g];
      most += outlook[hold].chance[g] * reach.most[g];
    }
    low[hold] = now_rest[hold] + rules.lines * least - kBoundMargin;
    high[hold] = now_rest[hold] + rules.lines * most + kBoundMargin;
  }
  // Only a hold whose best case beats the worst case of the holds surest at the lowest and the
  // highest sum, somewhere between them, can be the best there. Worth is linear in the sum, so
  // the test needs only the two ends and the sum where those two holds' worst cases cross.
  const double lo_sum = rules.State(0), hi_sum = rules.State(n - 1);
  int sure_lo = 0, sure_hi = 0;
  for (int hold = 1; hold < kHolds; ++hold) {
    if (low[hold] + lo_sum * per_unit[hold] > low[sure_lo] + lo_sum * per_unit[sure_lo])
      sure_lo = hold;
    if (low[hold] + hi_sum * per_unit[hold] > low[sure_hi] + hi_sum * per_unit[sure_hi])
      sure_hi = hold;
  }
  std::array<double, 3> at = {lo_sum, hi_sum, lo_sum};
  if (const double slope = per_unit[sure_hi] - per_unit[sure_lo]; slope > 0)
    at[2] = std::clamp((low[sure_lo] - low[sure_hi]) / slope, lo_sum, hi_sum);
  for (int hold = 0; hold < kHolds; ++hold)
    for (const double sum : at) {
      const double floor =
          std::max(low[sure_lo] + sum * per_unit[sure_lo], low[sure_hi] + sum * per_unit[sure_hi]);
      if (high[hold] + sum * per_unit[hold] >= floor) bounds.may_win[hold] = true;
    }
  for (int hold : kHoldTieOrder)
    if (bounds.may_win[hold]) bounds.contenders[bounds.contending++] = hold;
  return bounds;
}

int BestLongRunHold(const ChainRules& rules, const DealOutlook& outlook,
                    const std::array<double, kHolds>& later, int sum) {
  int best = kHoldTieOrder[0];
  double best_worth = PayNow(rules, outlook[best], best, sum) + later[best];
  for (int hold : kHoldTieOrder) {
    const double worth = PayNow(rules, outlook[hold], hold, sum) + later[hold];
    if (worth > best_worth) {
      best = hold;
      best_worth = worth;
    }
  }
  return best;
}

int BestLongRunHold(const ChainRules& rules, const DealOutlook& outlook,
                    const std::array<double, kHolds>& later, int sum, const HoldBounds& bounds) {
  // The first in the tie order of those with the highest worth, as over every hold.
  int best = bounds.contenders[0];
  double best_worth = PayNow(rules, outlook[best], best, sum) + later[best];
  for (int c = 1; c < bounds.contending; ++c) {
    const int hold = bounds.contenders[c];
    const double worth = PayNow(rules, outlook[hold], hold, sum) + later[hold];
    if (worth > best_worth) {
      best = hold;
      best_worth = worth;
    }
  }
  return best;
}

std::vector<ChainSolution> SolveChains(const CompletionTables& tables, int bpl,
                                       std::span<const int> line_counts,
                                       std::span<const DealKind> kinds, int threads,
                                       const BySum* start, const ChainProgress& progress) {
  std::vector<ChainSolution> solutions(line_counts.size());
  std::vector<Chain> chains(line_counts.size());
  for (std::size_t c = 0; c < chains.size(); ++c) {
    solutions[c].rules = RulesOf(tables, bpl, line_counts[c]);
    chains[c].rules = &solutions[c].rules;
    if (start != nullptr) chains[c].relative = *start;
  }
  std::vector<Chain*> going;
  for (Chain& chain : chains) going.push_back(&chain);
  for (int pass = 1; pass <= kMostPasses && !going.empty(); ++pass) {
    for (Chain* chain : going) chain->reach = ReachOf(*chain->rules, chain->relative);
    const std::vector<PassSums> all = Pass(tables, going, kinds, pass == 1, std::max(1, threads));
    std::vector<Chain*> still_going;
    for (std::size_t g = 0; g < going.size(); ++g) {
      Chain& chain = *going[g];
      const PassSums& sums = all[g];
      const ChainRules& rules = *chain.rules;
      ChainSolution& solution = solutions[static_cast<std::size_t>(&chain - chains.data())];
      const Evaluation best = Evaluate(rules, sums.best, sums.deals);
      double moved = 0;
      for (int i = 0; i < rules.States(); ++i)
        moved = std::max(moved,
                         std::abs(best.relative[rules.State(i)] - chain.relative[rules.State(i)]));
      // The next pass's play follows from these values alone: if they stand, so does the play.
      const bool settled = moved <= kValueTolerance;
      chain.relative = best.relative;
      solution.gain = best.gain;
      solution.relative = best.relative;
      solution.stationary = best.stationary;
      if (pass == 1) solution.single_gain = Evaluate(rules, sums.single, sums.deals).gain;
      solution.differing = 0;
      for (int i = 0; i < rules.States(); ++i) {
        const int s = rules.State(i);
        solution.differing += best.stationary[s] * sums.differing[i] / sums.deals;
      }
      solution.passes = pass;
      if (progress) progress(pass, best.gain);
      if (!settled && rules.Carries()) still_going.push_back(&chain);
    }
    going = std::move(still_going);
  }
  return solutions;
}

ChainSolution SolveChain(const CompletionTables& tables, int bpl, int lines,
                         std::span<const DealKind> kinds, int threads, const BySum* start,
                         const ChainProgress& progress) {
  const int line_counts[] = {lines};
  return SolveChains(tables, bpl, line_counts, kinds, threads, start, progress).front();
}

}  // namespace velmora
