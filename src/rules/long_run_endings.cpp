#include "rules/long_run_endings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "rules/multiplier_optimum.h"

namespace velmora {

namespace {

constexpr int kStates = kMaxMultiplierSum + 1;

// By chain state: the deals counted, the lines' endings and the moves to the next state, each
// weighed by the deals a kind stands for.
struct StateSums {
  std::array<std::array<double, kCategorySlots>, kStates> endings{};
  std::array<std::array<double, kStates>, kStates> move{};

  StateSums& operator+=(const StateSums& other) {
    for (int i = 0; i < kStates; ++i) {
      for (int c = 0; c < kCategorySlots; ++c) endings[i][c] += other.endings[i][c];
      for (int j = 0; j < kStates; ++j) move[i][j] += other.move[i][j];
    }
    return *this;
  }
};

void PlayKind(const CompletionTables& tables, const ChainRules& rules, const BySum& relative,
              const DealKind& kind, StateSums& sums) {
  const std::array<CategoryCounts, kHolds> counts = EveryHoldCategoryCounts(tables, kind.cards);
  const DealOutlook outlook = OutlookOf(rules, counts);
  // What a hold earns is worth the same at every sum; only its pay now depends on the sum.
  std::array<double, kHolds> later{};
  for (int hold = 0; hold < kHolds; ++hold)
    later[hold] = LaterWorth(rules, relative, outlook[hold].chance);
  const double w = kind.deals;
  for (int i = 0; i < rules.States(); ++i) {
    const int best = BestLongRunHold(rules, outlook, later, rules.State(i));
    const double completions = static_cast<double>(Completions(best));
    for (int c = 0; c < kHandCategories; ++c)
      sums.endings[i][c] += w * static_cast<double>(counts[best][c]) / completions;
    BySum next{};
    NextSums(rules, outlook[best].chance, next);
    for (int j = 0; j < rules.States(); ++j) sums.move[i][j] += w * next[rules.State(j)];
  }
}

// The chain's long-run distribution: pi = pi P with the shares adding to 1, solved exactly by
// elimination on the transposed system with one equation replaced by the sum.
std::vector<double> Stationary(const std::vector<std::vector<double>>& p) {
  const int n = static_cast<int>(p.size());
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = p[j][i] - (i == j ? 1 : 0);
  for (int j = 0; j <= n; ++j) a[n - 1][j] = 1;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    std::swap(a[col], a[pivot]);
    for (int r = 0; r < n; ++r) {
      if (r == col || a[r][col] == 0) continue;
      const double f = a[r][col] / a[col][col];
      for (int j = col; j <= n; ++j) a[r][j] -= f * a[col][j];
    }
  }
  std::vector<double> pi(n);
  for (int i = 0; i < n; ++i) pi[i] = a[i][n] / a[i][i];
  return pi;
}

}  // namespace

LongRunEndings EndingsOfLongRunPlay(const CompletionTables& tables, const ChainRules& rules,
                                    const BySum& relative, std::span<const DealKind> kinds,
                                    int threads) {
  // Fixed chunks, added in their order, so that any number of threads gives the same sums.
  constexpr std::size_t kChunks = 64;
  std::vector<StateSums> chunk_sums(kChunks);
  const std::size_t per = (kinds.size() + kChunks - 1) / kChunks;
  std::atomic<std::size_t> next_chunk{0};
  const auto work = [&] {
    for (std::size_t c; (c = next_chunk++) < kChunks;)
      for (std::size_t k = c * per; k < std::min(kinds.size(), (c + 1) * per); ++k)
        PlayKind(tables, rules, relative, kinds[k], chunk_sums[c]);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < std::max(1, threads); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& h : helpers) h.join();
  StateSums sums;
  for (const StateSums& c : chunk_sums) sums += c;

  const int n = rules.States();
  std::vector<std::vector<double>> p(n, std::vector<double>(n));
  std::vector<double> deals(n, 0);
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < kHandCategories; ++c) deals[i] += sums.endings[i][c];
    for (int j = 0; j < n; ++j) p[i][j] = sums.move[i][j] / deals[i];
  }
  const std::vector<double> pi = Stationary(p);
  LongRunEndings out;
  for (int i = 0; i < n; ++i) {
    out.stationary[rules.State(i)] = pi[i];
    for (int c = 0; c < kHandCategories; ++c)
      out.shares[c] += pi[i] * sums.endings[i][c] / deals[i];
  }
  return out;
}

}  // namespace velmora
