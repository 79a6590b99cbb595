#include "rules/hold_values.h"

#include <algorithm>

#include "rules/pay_tables.h"

namespace velmora {

namespace {

// The five-bit sets: how many cards each holds and its highest bit.
constexpr auto kSetSize = [] {
  std::array<int, kHolds> size{};
  for (int set = 0; set < kHolds; ++set) size[set] = HeldCards(set);
  return size;
}();
constexpr auto kTopBit = [] {
  std::array<int, kHolds> top{};
  for (int set = 1; set < kHolds; ++set)
    while ((set >> (top[set] + 1)) != 0) ++top[set];
  return top;
}();

// Every set of the dealt cards, named by the hold that keeps exactly it, as a table rank.
struct DealtSets {
  std::array<int, kHolds> rank{};
  Classification dealt;
};

DealtSets SetsOf(const CompletionTables& tables, const DealtHand& dealt) {
  std::array<int, 5> position = {0, 1, 2, 3, 4};
  std::sort(position.begin(), position.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });
  // Built over the sorted cards, bit j the j-th lowest, so that each set's rank follows from
  // the set without its highest card.
  std::array<int, kHolds> hold{};
  std::array<int, kHolds> rank{};
  DealtSets sets;
  for (int set = 1; set < kHolds; ++set) {
    const int top = kTopBit[set];
    const int rest = set & ~(1 << top);
    hold[set] = hold[rest] | (1 << position[top]);
    rank[set] = rank[rest] + kChoose[CardIndex(dealt[position[top]])][kSetSize[set]];
    sets.rank[hold[set]] = rank[set];
  }
  sets.dealt = Classify(dealt, tables.pokertype());
  return sets;
}

template <class Count>
std::int64_t Pay(const CategoryRow<Count>& row, const PayWeights& weights) {
  std::int64_t pay = 0;
  for (int c = 0; c < kCategorySlots; ++c) pay += row[c] * weights[c];
  return pay;
}

template <class Count>
void AddSigned(CategoryCounts& to, const CategoryRow<Count>& row, int sign) {
  for (int c = 0; c < kCategorySlots; ++c) to[c] += sign * static_cast<std::int64_t>(row[c]);
}

// Calls use with the row of the hands that contain the cards of a hold, all five included.
template <class Use>
void WithRow(const CompletionTables& tables, const DealtSets& sets, int hold, Use use) {
  const int rank = sets.rank[hold];
  switch (kSetSize[hold]) {
    case 0:
      return use(tables.WithNone());
    case 1:
      return use(tables.WithOne(rank));
    case 2:
      return use(tables.WithTwo(rank));
    case 3:
      return use(tables.WithThree(rank));
    case 4:
      return use(tables.WithFour(rank));
    default: {
      CategoryRow<std::uint8_t> itself{};
      itself[static_cast<int>(sets.dealt.category)] = 1;
      return use(itself);
    }
  }
}

void TakeAway(std::int64_t& from, std::int64_t hands) {
  from -= hands;
}
void TakeAway(CategoryCounts& from, const CategoryCounts& hands) {
  for (int c = 0; c < kCategorySlots; ++c) from[c] -= hands[c];
}

// Each hold's hands, pays or counts, so far include those that keep discarded cards too.
// Taking away, card by card, the hands that contain a discard leaves the hands that hold
// exactly the hold's cards, which are its completions.
template <class Figure>
void KeepExactHolds(std::array<Figure, kHolds>& byHold) {
  for (int bit = 1; bit < kHolds; bit <<= 1)
    for (int hold = 0; hold < kHolds; ++hold)
      if ((hold & bit) == 0) TakeAway(byHold[hold], byHold[hold | bit]);
}

constexpr auto kCompletions = [] {
  std::array<std::int64_t, kHolds> completions{};
  for (int hold = 0; hold < kHolds; ++hold) completions[hold] = Completions(hold);
  return completions;
}();

HoldValues ValuesOf(const CompletionTables& tables, const DealtSets& sets,
                    const PayWeights& weights) {
  HoldValues values;
  std::array<std::int64_t, kHolds>& pay = values.total;
  for (int hold = 0; hold < kHolds; ++hold)
    WithRow(tables, sets, hold, [&](const auto& row) { pay[hold] = Pay(row, weights); });
  KeepExactHolds(pay);
  for (int hold = 0; hold < kHolds; ++hold)
    values.value[hold] = static_cast<double>(pay[hold]) / static_cast<double>(kCompletions[hold]);
  values.best = BestHold(pay);
  return values;
}

// The same taking away, for one hold and category by category.
CategoryCounts EndingsOf(const CompletionTables& tables, const DealtSets& sets, int hold) {
  CategoryCounts counts{};
  const int held = kSetSize[hold];
  for (int over = hold; over < kHolds; over = (over + 1) | hold) {
    const int sign = (kSetSize[over] - held) % 2 == 0 ? 1 : -1;
    WithRow(tables, sets, over, [&](const auto& row) { AddSigned(counts, row, sign); });
  }
  return counts;
}

}  // namespace

PayWeights LinePayWeights(const CompletionTables& tables, int bpl, std::span<const int> multis) {
  PayWeights weights{};
  for (int c = 0; c < kHandCategories; ++c) {
    const auto category = static_cast<HandCategory>(c);
    const FlagSet flags(tables.FlagOf(category));
    for (int multi : multis)
      weights[c] += LinePay(tables.pokertype(), category, flags, bpl, multi).amount;
  }
  return weights;
}

int BestHold(const std::array<std::int64_t, kHolds>& total) {
  int best = kHoldTieOrder[0];
  for (int hold : kHoldTieOrder) {
    // Compared as fractions over their own completions, exactly, so that equal values tie.
    if (total[hold] * kCompletions[best] > total[best] * kCompletions[hold]) best = hold;
  }
  return best;
}

HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt,
                         const PayWeights& weights) {
  return ValuesOf(tables, SetsOf(tables, dealt), weights);
}

HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt, int bpl,
                         std::span<const int> multis) {
  return EvaluateHolds(tables, dealt, LinePayWeights(tables, bpl, multis));
}

TableDeal DealOnTable(const GlobalState& g) {
  TableDeal deal;
  for (int k = 1; k <= 5; ++k) deal.dealt[k - 1] = static_cast<CardCode>(g.z[k]);
  deal.lines = std::clamp(static_cast<int>(g.lines), 1, static_cast<int>(deal.multis.size()));
  for (int line = 1; line <= deal.lines; ++line)
    deal.multis[line - 1] = static_cast<int>(g.*Line(line).multi);
  return deal;
}

HoldValues TableHoldValues(const CompletionTables& tables, const GlobalState& g) {
  const TableDeal deal = DealOnTable(g);
  return EvaluateHolds(tables, deal.dealt, static_cast<int>(g.bpl), deal.ActiveMultis());
}

HoldValues EvaluateHolds(const CompletionTables& tables, const DealtHand& dealt,
                         const PayWeights& weights, CategoryCounts& best_endings) {
  const DealtSets sets = SetsOf(tables, dealt);
  const HoldValues values = ValuesOf(tables, sets, weights);
  best_endings = EndingsOf(tables, sets, values.best);
  return values;
}

CategoryCounts HoldCategoryCounts(const CompletionTables& tables, const DealtHand& dealt,
                                  int hold) {
  return EndingsOf(tables, SetsOf(tables, dealt), hold);
}

std::array<CategoryCounts, kHolds> EveryHoldCategoryCounts(const CompletionTables& tables,
                                                           const DealtHand& dealt) {
  const DealtSets sets = SetsOf(tables, dealt);
  std::array<CategoryCounts, kHolds> counts{};
  for (int hold = 0; hold < kHolds; ++hold)
    WithRow(tables, sets, hold, [&](const auto& row) {
      for (int c = 0; c < kCategorySlots; ++c) counts[hold][c] = row[c];
    });
  KeepExactHolds(counts);
  return counts;
}

}  // namespace velmora
