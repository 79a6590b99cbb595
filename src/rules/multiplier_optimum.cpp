#include "rules/multiplier_optimum.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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

// `single_too`: whether to sum the single-hand play as well, which is the same in every pass.
void PlayDeal(const CompletionTables& tables, const ChainRules& rules, const BySum& relative,
              const DealKind& kind, bool single_too, PassSums& sums) {
  const DealOutlook outlook = OutlookOf(rules, EveryHoldCategoryCounts(tables, kind.cards));
  std::array<BySum, kHolds> next;
  // Each hold's long-run worth at sum s is s * per_unit + rest.
  std::array<double, kHolds> per_unit;
  std::array<double, kHolds> rest;
  for (int hold = 0; hold < kHolds; ++hold) {
    NextSums(rules, outlook[hold].chance, next[hold]);
    const double completions = static_cast<double>(Completions(hold));
    per_unit[hold] = static_cast<double>(outlook[hold].scaled) / completions;
    rest[hold] = static_cast<double>(rules.lines * outlook[hold].flat) / completions;
    for (int j = 0; j < rules.States(); ++j)
      rest[hold] += next[hold][rules.State(j)] * relative[rules.State(j)];
  }
  const double w = kind.deals;
  sums.deals += w;
  const auto add = [&](PlaySums& play, int i, int sum, int hold) {
    play.reward[i] += w * PayNow(rules, outlook[hold], hold, sum);
    for (int j = 0; j < rules.States(); ++j) play.move[i][j] += w * next[hold][rules.State(j)];
  };
  // Where no pay escapes the multiplier, the hand alone ranks the holds alike at every sum.
  const bool all_scaled =
      std::all_of(outlook.begin(), outlook.end(), [](const HoldOutlook& o) { return o.flat == 0; });
  int single = -1;
  for (int i = 0; i < rules.States(); ++i) {
    const int sum = rules.State(i);
    if (single < 0 || !all_scaled) single = BestHoldNow(rules, outlook, sum);
    int best = kHoldTieOrder[0];
    double best_worth = sum * per_unit[best] + rest[best];
    for (int hold : kHoldTieOrder) {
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

PassSums Pass(const CompletionTables& tables, const ChainRules& rules, const BySum& relative,
              std::span<const DealKind> kinds, bool single_too, int threads) {
  const std::size_t chunks = (kinds.size() + kChunk - 1) / kChunk;
  std::vector<PassSums> chunk_sums(chunks);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (;;) {
      const std::size_t chunk = next.fetch_add(1);
      if (chunk >= chunks) return;
      const std::size_t end = std::min(kinds.size(), (chunk + 1) * kChunk);
      for (std::size_t k = chunk * kChunk; k < end; ++k)
        PlayDeal(tables, rules, relative, kinds[k], single_too, chunk_sums[chunk]);
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  PassSums sums;
  for (const PassSums& part : chunk_sums) sums.Add(part);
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

ChainSolution SolveChain(const CompletionTables& tables, int bpl, int lines,
                         std::span<const DealKind> kinds, int threads, const BySum* start,
                         const ChainProgress& progress) {
  ChainSolution solution;
  solution.rules = RulesOf(tables, bpl, lines);
  const ChainRules& rules = solution.rules;
  BySum relative = start != nullptr ? *start : BySum{};
  for (int pass = 1; pass <= kMostPasses; ++pass) {
    const PassSums sums = Pass(tables, rules, relative, kinds, pass == 1, std::max(1, threads));
    const Evaluation best = Evaluate(rules, sums.best, sums.deals);
    double moved = 0;
    for (int i = 0; i < rules.States(); ++i)
      moved = std::max(moved, std::abs(best.relative[rules.State(i)] - relative[rules.State(i)]));
    // The next pass's play follows from these values alone: if they stand, so does the play.
    const bool settled = moved <= kValueTolerance;
    relative = best.relative;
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
    if (settled || !rules.Carries()) break;
  }
  return solution;
}

}  // namespace velmora
