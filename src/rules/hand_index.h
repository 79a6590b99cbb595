// Sets of up to five cards as numbers: how many sets of a size there are and where one set
// stands among them, so that a table can keep one entry for every set of cards.
#pragma once

#include <array>
#include <cstdint>

#include "rules/cards.h"

namespace velmora {

inline constexpr int kDeck = 52;
inline constexpr int kHandSize = 5;

// kChoose[n][k] is n choose k, for n = 0..52 and k = 0..5.
inline constexpr auto kChoose = [] {
  std::array<std::array<std::int32_t, kHandSize + 1>, kDeck + 1> c{};
  c[0][0] = 1;
  for (int n = 1; n <= kDeck; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= kHandSize; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}();

inline constexpr int kAllHands = kChoose[kDeck][kHandSize];  // 2,598,960

// Cards as indices 0..51, so that the sets of a size are numbered from 0.
constexpr int CardIndex(CardCode code) {
  return code - 1;
}

// The number of a set of k distinct card indices among all sets of k, the indices given in
// ascending order: sets are counted by their highest card first (colexicographic order), so
// the sets within the first n cards take the numbers below n choose k.
constexpr int SetRank(const int* ascending, int k) {
  int rank = 0;
  for (int j = 0; j < k; ++j) rank += kChoose[ascending[j]][j + 1];
  return rank;
}

}  // namespace velmora
