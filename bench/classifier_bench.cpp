// Classifier throughput over every hand of a game type, and the cost of settling one line.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "rules/classifier.h"
#include "rules/pay_tables.h"
#include "state/global_state.h"

namespace velmora {
namespace {

// The number of five-card sets from 52 cards: 52·51·50·49·48 / 120 = 2598960. It has to match what
// the nested loops below visit, because both reported rates are worked out from it.
constexpr int kAllHands = 2598960;

void BM_ClassifyAllHands(benchmark::State& state) {
  const int pokertype = static_cast<int>(state.range(0));
  for (auto _ : state) {
    unsigned sum = 0;
    std::array<CardCode, 5> h;
    // Each card starts one above the card before it, and each limit leaves room for the cards
    // still to come, so every set is visited once, in ascending order, from 1 2 3 4 5 to 48 49 50
    // 51 52.
    for (h[0] = 1; h[0] <= 48; ++h[0])
      for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
        for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
          for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
            for (h[4] = h[3] + 1; h[4] <= 52; ++h[4])
              sum += static_cast<unsigned>(Classify(h, pokertype).category);
    // Without a use of the sum the compiler could drop the classifying altogether.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kAllHands);
  state.counters["hands/s"] = benchmark::Counter(static_cast<double>(kAllHands),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ClassifyAllHands)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// PayoutLine1 and CalculateWinnings1 on a table at bet 10, over a fixed set of dealt hands.
void BM_SettleOneLine(benchmark::State& state) {
  // The fixed seed gives every run the same hands, so its figures can be compared.
  std::mt19937_64 random(7);
  std::vector<std::array<double, 5>> hands;
  // The count must stay a power of two: the timed loop wraps its index with size() - 1 as a mask.
  while (hands.size() < 4096) {
    std::array<double, 5> hand{};
    for (int k = 0; k < 5;) {
      const double card = std::uniform_int_distribution<int>(1, 52)(random);
      bool repeat = false;
      for (int j = 0; j < k; ++j) repeat |= hand[j] == card;
      // A repeated card leaves k where it is, so the same place is drawn again until its card is
      // new.
      if (!repeat) hand[k++] = card;
    }
    hands.push_back(hand);
  }
  GlobalState g;
  g.pokertype = static_cast<double>(state.range(0));
  g.bpl = 10;
  g.multi1 = 2;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::array<double, 5>& hand = hands[i++ & (hands.size() - 1)];
    for (int k = 0; k < 5; ++k) g.z[k + 1] = hand[k];
    g.amount1 = g.payout1 = 0;
    g.next1 = 1;
    PayoutLine1(g);
    CalculateWinnings1(g);
    benchmark::DoNotOptimize(g.amount1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettleOneLine)->Arg(1)->Arg(2);

}  // namespace
}  // namespace velmora
