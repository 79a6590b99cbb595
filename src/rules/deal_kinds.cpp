#include "rules/deal_kinds.h"

#include <array>
#include <bit>

namespace velmora {

namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;

// A deal is four sets of ranks, one per suit, and a change of suits only reorders the four,
// so a kind is the four sets in some order: taken here in falling order as numbers.
struct KindBuilder {
  std::array<std::vector<unsigned>, kHandSize + 1> by_size;  // rank sets by size, rising
  std::array<unsigned, kSuits> ranks{};
  std::vector<DealKind> kinds;

  KindBuilder() {
    for (unsigned set = 0; set < (1u << kRanks); ++set)
      if (std::popcount(set) <= kHandSize) by_size[std::popcount(set)].push_back(set);
  }

  void Suit(int suit, int cards_left, unsigned at_most) {
    if (suit == kSuits - 1) {
      for (unsigned set : by_size[cards_left]) {
        if (set > at_most) break;
        ranks[suit] = set;
        Add();
      }
      return;
    }
    for (int size = 0; size <= cards_left; ++size)
      for (unsigned set : by_size[size]) {
        if (set > at_most) break;
        ranks[suit] = set;
        Suit(suit + 1, cards_left - size, set);
      }
  }

  void Add() {
    DealKind kind{};
    int k = 0;
    for (int suit = 0; suit < kSuits; ++suit)
      for (int rank = 1; rank <= kRanks; ++rank)
        if (ranks[suit] & (1u << (rank - 1))) kind.cards[k++] = CardOf(suit, rank);
    // The orders of the four suits, less those that swap suits holding the same ranks.
    int deals = 24;
    for (int first = 0; first < kSuits;) {
      int last = first;
      while (last + 1 < kSuits && ranks[last + 1] == ranks[first]) ++last;
      for (int same = 2; same <= last - first + 1; ++same) deals /= same;
      first = last + 1;
    }
    kind.deals = deals;
    kinds.push_back(kind);
  }
};

}  // namespace

std::vector<DealKind> EnumerateDealKinds() {
  KindBuilder builder;
  builder.kinds.reserve(134459);
  builder.Suit(0, kHandSize, (1u << kRanks) - 1);
  return builder.kinds;
}

}  // namespace velmora
