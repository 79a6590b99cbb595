// What each of the 32 holds of a dealt hand is worth: the pay in credits it can expect, summed
// over the active lines, each line completed from the 47 cards that were not dealt, and the
// best hold. The worth of a next-hand multiplier that a hold may earn is not counted.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/cards.h"
#include "rules/completion_tables.h"

namespace velmora {

using DealtHand = std::array<CardCode, 5>;

// A hold as five bits: bit k - 1 stands for position k of line 1 (slot k).
inline constexpr int kHolds = 32;

constexpr int HeldCards(int hold) {
  int held = 0;
  for (int k = 0; k < 5; ++k) held += (hold >> k) & 1;
  return held;
}

// The ways one line can be completed after a hold: 47 choose the cards that were not held.
constexpr std::int64_t Completions(int hold) {
  return kChoose[47][5 - HeldCards(hold)];
}

// The credits that a line ending in each category pays, summed over the active lines.
using PayWeights = CategoryRow<std::int64_t>;

// By the game's own pay table at this bet per line, for the lines whose multipliers are given
// (one entry per active line), each category with the flag its classifier raises.
PayWeights LinePayWeights(const CompletionTables& tables, int bpl, std::span<const int> multis);

struct HoldValues {
  // By hold: the pay summed over every completion, and that divided by Completions(hold),
  // the expected pay in credits.
  std::array<std::int64_t, kHolds> total{};
  std::array<double, kHolds> value{};
  int best = 0;
  double BestValue() const { return value[best]; }
};

// From ready tables of the hand's game type; `dealt` is line 1's five different cards, in
// position order.
HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt,
                         const PayWeights& weights);
HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt, int bpl,
                         std::span<const int> multis);

// Line 1's five cards as the table dealt them, and the multiplier each of its active lines
// (1..3) carries into this hand.
struct TableDeal {
  DealtHand dealt{};
  std::array<int, 3> multis{};
  int lines = 1;
  std::span<const int> ActiveMultis() const {
    return {multis.data(), static_cast<std::size_t>(lines)};
  }
};
TableDeal DealOnTable(const GlobalState& g);

// The holds of line 1 as dealt on the table, at the table's bet per line, for its active lines
// with the multipliers they carry into this hand. The tables must be ready for the table's
// game type and the five cards dealt.
HoldValues TableHoldValues(const CompletionTables& tables, const GlobalState& g);

// The same, with the best hold's completions counted by the category they end in, as an
// analysis of every deal needs both.
HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt,
                         const PayWeights& weights, CategoryCounts& best_endings);

// The best hold by its pay totals: the highest expected pay; among equals the one that holds
// more cards, so that a kicker that can change nothing is kept rather than thrown away, and
// among those the smallest hold number.
int BestHold(const std::array<std::int64_t, kHolds>& total);

// The holds in the order ties go by: most cards first, each size in number order.
inline constexpr std::array<int, kHolds> kHoldTieOrder = [] {
  std::array<int, kHolds> order{};
  int next = 0;
  for (int held = 5; held >= 0; --held)
    for (int hold = 0; hold < kHolds; ++hold)
      if (HeldCards(hold) == held) order[next++] = hold;
  return order;
}();

// How many of the hold's completions end in each category.
CategoryCounts HoldCategoryCounts(const CompletionTables& tables, const DealtHand& dealt, int hold);
// The same for every hold at once.
std::array<CategoryCounts, kHolds> EveryHoldCategoryCounts(const CompletionTables& tables,
                                                           const DealtHand& dealt);

}  // namespace velmora
