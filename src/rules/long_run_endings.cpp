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

// One number of lines: its rules, the relative values its holds are chosen by, and how far what
// one line earns can move them.
struct Play {
  const ChainRules* rules;
  const BySum* relative;
  AwardReach reach;
};

void PlayKind(const Play& play, const std::array<CategoryCounts, kHolds>& counts,
              const DealOutlook& outlook, double w, StateSums& sums) {
  const ChainRules& rules = *play.rules;
  // What a hold earns is worth the same at every sum; only its pay now depends on the sum. It
  // is worked out only for the holds that can be the best anywhere.
  const HoldBounds bounds = BoundsOf(rules, play.reach, outlook);
  std::array<double, kHolds> later{};
  for (int hold = 0; hold < kHolds; ++hold)
    if (bounds.may_win[hold]) later[hold] = LaterWorth(rules, *play.relative, outlook[hold].chance);
  // Neighbouring sums mostly keep the same hold, whose next sums need working out only once.
  int moved_hold = -1;
  ReachedSums next;
  for (int i = 0; i < rules.States(); ++i) {
    const int best = BestLongRunHold(rules, outlook, later, rules.State(i), bounds);
    const double completions = static_cast<double>(Completions(best));
    // A hand the hold never ends in adds nothing, as a sum it never reaches.
    for (int c = 0; c < kHandCategories; ++c)
      if (counts[best][c] != 0)
        sums.endings[i][c] += w * static_cast<double>(counts[best][c]) / completions;
    if (best != moved_hold) {
      BySum by_sum{};
      NextSums(rules, outlook[best].chance, by_sum);
      next = ReachedOf(rules, by_sum);
      moved_hold = best;
    }
    for (int k = 0; k < next.count; ++k) sums.move[i][next.state[k]] += w * next.chance[k];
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

std::vector<LongRunEndings> EndingsOfLongRunPlays(const CompletionTables& tables,
                                                  std::span<const ChainRules> rules,
                                                  std::span<const BySum> relative,
                                                  std::span<const DealKind> kinds, int threads) {
  // Fixed chunks, added in their order, so that any number of threads gives the same sums.
  constexpr std::size_t kChunks = 64;
  const std::size_t plays = rules.size();
  if (plays == 0) return {};
  std::vector<StateSums> chunk_sums(kChunks * plays);
  const std::size_t per = (kinds.size() + kChunks - 1) / kChunks;
  std::vector<Play> each(plays);
  for (std::size_t p = 0; p < plays; ++p)
    each[p] = {&rules[p], &relative[p], ReachOf(rules[p], relative[p])};
  std::atomic<std::size_t> next_chunk{0};
  const auto work = [&] {
    for (std::size_t c; (c = next_chunk++) < kChunks;)
      for (std::size_t k = c * per; k < std::min(kinds.size(), (c + 1) * per); ++k) {
        // The hands a hold ends in, and what they pay, are the same for every number of lines.
        const std::array<CategoryCounts, kHolds> counts =
            EveryHoldCategoryCounts(tables, kinds[k].cards);
        const DealOutlook outlook = OutlookOf(rules[0], counts);
        for (std::size_t p = 0; p < plays; ++p)
          PlayKind(each[p], counts, outlook, kinds[k].deals, chunk_sums[c * plays + p]);
      }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < std::max(1, threads); ++t) helpers.emplace_back(work);
  work();
  for (std::thread& h : helpers) h.join();

  std::vector<LongRunEndings> all(plays);
  for (std::size_t play = 0; play < plays; ++play) {
    StateSums sums;
    for (std::size_t c = 0; c < kChunks; ++c) sums += chunk_sums[c * plays + play];
    const int n = rules[play].States();
    std::vector<std::vector<double>> p(n, std::vector<double>(n));
    std::vector<double> deals(n, 0);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < kHandCategories; ++c) deals[i] += sums.endings[i][c];
      for (int j = 0; j < n; ++j) p[i][j] = sums.move[i][j] / deals[i];
    }
    const std::vector<double> pi = Stationary(p);
    LongRunEndings& out = all[play];
    for (int i = 0; i < n; ++i) {
      out.stationary[rules[play].State(i)] = pi[i];
      for (int c = 0; c < kHandCategories; ++c)
        out.shares[c] += pi[i] * sums.endings[i][c] / deals[i];
    }
  }
  return all;
}

std::vector<LongRunEndings> EndingsOfLongRunPlays(const CompletionTables& tables,
                                                  std::span<const ChainSolution> solutions,
                                                  std::span<const DealKind> kinds, int threads) {
  std::vector<ChainRules> rules;
  std::vector<BySum> relative;
  for (const ChainSolution& solution : solutions) {
    rules.push_back(solution.rules);
    relative.push_back(solution.relative);
  }
  return EndingsOfLongRunPlays(tables, rules, relative, kinds, threads);
}

LongRunEndings EndingsOfLongRunPlay(const CompletionTables& tables, const ChainRules& rules,
                                    const BySum& relative, std::span<const DealKind> kinds,
                                    int threads) {
  return EndingsOfLongRunPlays(tables, std::span(&rules, 1), std::span(&relative, 1), kinds,
                               threads)
      .front();
}

}  // namespace velmora
