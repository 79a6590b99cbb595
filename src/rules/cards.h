// Card codes: 1..52 name a card, 0 an empty slot. What the rules read from a code: its suit
// block and its rank, the deuce lowest and the ace highest.
#pragma once

namespace velmora {

using CardCode = int;

inline constexpr CardCode kNoCard = 0;
inline constexpr CardCode kLastCard = 52;

// Ranks within a suit block.
inline constexpr int kDeuce = 1;
inline constexpr int kFour = 3;
inline constexpr int kTen = 9;
inline constexpr int kJack = 10;
inline constexpr int kQueen = 11;
inline constexpr int kKing = 12;
inline constexpr int kAce = 13;

constexpr bool IsCard(CardCode code) {
  return code >= 1 && code <= kLastCard;
}
constexpr int SuitBlock(CardCode code) {
  return (code - 1) / 13;
}
constexpr int Rank(CardCode code) {
  return (code - 1) % 13 + 1;
}
constexpr CardCode CardOf(int block, int rank) {
  return 13 * block + rank;
}

}  // namespace velmora
