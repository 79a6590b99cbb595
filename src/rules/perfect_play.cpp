/*
 * Weighs every kind of deal by how many deals it stands for and sums the best hold's pay and
 * endings in whole numbers. AnalyzeDeals hands out chunks of kinds to threads, PlayKinds totals
 * each chunk, and the parts are added once all threads have joined. The ratio functions turn those
 * sums into returns and shares, dividing by kCompletionUnit and the number of deals.
 */
#include "rules/perfect_play.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "rules/pay_tables.h"

namespace velmora {

namespace {

// Kinds of deal handed out at a time: small enough to share the work out evenly, large enough
// that the threads seldom meet at the counter.
constexpr std::int64_t kChunk = 256;

constexpr int kTopBet = 10;

// PlayKinds divides the unit by a hold's number of completions, and a remainder there would skew
// the totals without notice.
static_assert(kCompletionUnit % kChoose[47][0] == 0 && kCompletionUnit % kChoose[47][1] == 0 &&
              kCompletionUnit % kChoose[47][2] == 0 && kCompletionUnit % kChoose[47][3] == 0 &&
              kCompletionUnit % kChoose[47][4] == 0 && kCompletionUnit % kChoose[47][5] == 0);

PerfectPlayTotals PlayKinds(const CompletionTables& tables, const PayWeights& weights,
                            std::span<const DealKind> kinds) {
  PerfectPlayTotals totals;
  for (const DealKind& kind : kinds) {
    CategoryCounts counts;
    const HoldValues values = EvaluateHolds(tables, kind.cards, weights, counts);
    // Puts holds with different numbers of completions on one scale. Holding three cards leaves 47
    // choose 2 = 1081 completions, so each counts 7669695 / 1081 = 7095 times per deal.
    const std::int64_t share = kind.deals * (kCompletionUnit / Completions(values.best));
    totals.deals += kind.deals;
    totals.pay += values.total[values.best] * share;
    for (int c = 0; c < kCategorySlots; ++c) totals.endings[c] += counts[c] * share;
  }
  return totals;
}

}  // namespace

PerfectPlayTotals& PerfectPlayTotals::operator+=(const PerfectPlayTotals& other) {
  deals += other.deals;
  pay += other.pay;
  for (int c = 0; c < kCategorySlots; ++c) endings[c] += other.endings[c];
  return *this;
}

double ReturnPerCredit(const PerfectPlayTotals& totals, int stake) {
  return static_cast<double>(totals.pay) /
         (static_cast<double>(kCompletionUnit) * static_cast<double>(totals.deals) * stake);
}

double Frequency(const PerfectPlayTotals& totals, HandCategory category) {
  return static_cast<double>(totals.endings[static_cast<int>(category)]) /
         (static_cast<double>(kCompletionUnit) * static_cast<double>(totals.deals));
}

PerfectPlayTotals AnalyzeDeals(const CompletionTables& tables, const PayWeights& weights,
                               std::span<const DealKind> kinds, int threads,
                               const AnalysisProgress& progress) {
  const auto total = static_cast<std::int64_t>(kinds.size());
  const int parts = std::max(1, threads);
  // Each thread adds only to its own element, so the totals need no lock.
  std::vector<PerfectPlayTotals> part_totals(parts);
  std::atomic<std::int64_t> next{0};
  std::atomic<std::int64_t> done{0};
  const auto work = [&](int part) {
    for (;;) {
      // The atomic add gives each chunk to one thread; a start at or past the end means no work is
      // left.
      const std::int64_t first = next.fetch_add(kChunk);
      if (first >= total) return;
      const std::int64_t count = std::min(kChunk, total - first);
      part_totals[part] += PlayKinds(tables, weights, kinds.subspan(first, count));
      const std::int64_t now = done.fetch_add(count) + count;
      // Part 0 runs on the calling thread, so the callback is never entered from a helper, though
      // the count includes the helpers' work.
      if (part == 0 && progress) progress(now, total);
    }
  };
  std::vector<std::thread> helpers;
  for (int part = 1; part < parts; ++part) helpers.emplace_back(work, part);
  work(0);
  for (std::thread& helper : helpers) helper.join();
  // Whole numbers, so the parts add up to the same totals however the kinds were shared.
  PerfectPlayTotals sum;
  for (const PerfectPlayTotals& part : part_totals) sum += part;
  // Helpers may finish after part 0's last report, so the full count is reported here.
  if (progress) progress(total, total);
  return sum;
}

double CarriedMultiplierReturn(const CompletionTables& tables, const PerfectPlayTotals& top_bet) {
  double multiplier = 0;
  for (int c = 0; c < kHandCategories; ++c) {
    const auto category = static_cast<HandCategory>(c);
    // Passing the category's own flag lets rows that require one pay, as they would after
    // classification.
    const LinePayment pay =
        LinePay(tables.pokertype(), category, FlagSet(tables.FlagOf(category)), kTopBet, 1);
    // An unpaid hand leaves the next one at multiplier 1, so its share still counts in the
    // average.
    multiplier += Frequency(top_bet, category) * (pay.pays ? pay.next : 1);
  }
  return multiplier * ReturnPerCredit(top_bet, kTopBet);
}

}  // namespace velmora
