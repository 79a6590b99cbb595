// The hand classifier: the category of five cards in a game type, and the four operations that
// classify a line of the table into its result field and the four-of-a-kind flags.
#pragma once

#include <array>
#include <cstdint>

#include "rules/cards.h"
#include "state/global_state.h"

namespace velmora {

// The number is what the line's result field holds and the frame of its win label.
enum class HandCategory : std::uint8_t {
  None = 0,
  RoyalFlush = 1,
  StraightFlush = 2,
  FourOfAKind = 3,
  FullHouse = 4,
  Flush = 5,
  Straight = 6,
  ThreeOfAKind = 7,
  TwoPair = 8,
  JacksOrBetter = 9,
  FourAcesWith234 = 10,
  FourAces = 11,
  Four234WithA234 = 12,
  Four234 = 13,
  Four5K = 14,
};
inline constexpr int kHandCategories = 15;

// The four-of-a-kind flags that the bonus pay tables ask for; None for every other hand.
enum class FourFlag : std::uint8_t { None, Aces234, Aces, Twos234, Twos };

struct Classification {
  HandCategory category = HandCategory::None;
  FourFlag flag = FourFlag::None;
  friend constexpr bool operator==(Classification, Classification) = default;
};

// Whether the game type pays fours of a kind by rank and kicker.
bool IsBonusGame(int pokertype);
// Whether a hand of the game type can end in the category: the bonus games split the one
// four of a kind into five.
bool CategoryOfGame(int pokertype, HandCategory category);

// A hand as one number, the sum of its cards' keys: the count of rank r in the three bits from
// 3 (r - 1), the count of suit block b in the three bits from 39 + 3 b. Five cards never carry
// out of a field, so the keys of partial hands can be added up as a hand is built.
using HandKey = std::uint64_t;

inline constexpr std::array<HandKey, kLastCard + 1> kCardKeys = [] {
  std::array<HandKey, kLastCard + 1> keys{};  // code 0, no card, adds nothing
  for (CardCode code = 1; code <= kLastCard; ++code)
    keys[code] =
        (HandKey{1} << (3 * (Rank(code) - 1))) | (HandKey{1} << (39 + 3 * SuitBlock(code)));
  return keys;
}();

// code is 0..52.
constexpr HandKey CardKey(CardCode code) {
  return kCardKeys[code];
}

// The category of a hand of five different cards and the flag it raises.
Classification ClassifyKey(HandKey hand, int pokertype);
inline Classification Classify(const std::array<CardCode, 5>& codes, int pokertype) {
  return ClassifyKey(CardKey(codes[0]) + CardKey(codes[1]) + CardKey(codes[2]) + CardKey(codes[3]) +
                         CardKey(codes[4]),
                     pokertype);
}

// A result field read back as a category; anything that is not one reads as None.
HandCategory CategoryOf(double field);

// The field that holds a flag; nullptr for None.
double GlobalState::*FlagField(FourFlag flag);

// Which of the four flags stand at 1. A FourFlag converts to the set of just that flag.
class FlagSet {
 public:
  constexpr FlagSet() = default;
  constexpr FlagSet(FourFlag raised) : bits_(Bit(raised)) {}  // converts on purpose
  static constexpr FlagSet All() {
    FlagSet all;
    all.bits_ = 0xff;
    return all;
  }
  constexpr FlagSet& Add(FourFlag flag) {
    bits_ |= Bit(flag);
    return *this;
  }
  // A row that needs no flag is always allowed.
  constexpr bool Allows(FourFlag needed) const {
    return needed == FourFlag::None || (bits_ & Bit(needed)) != 0;
  }

 private:
  static constexpr std::uint8_t Bit(FourFlag flag) {
    return flag == FourFlag::None ? 0 : static_cast<std::uint8_t>(1u << static_cast<int>(flag));
  }
  std::uint8_t bits_ = 0;
};
FlagSet FlagsOf(const GlobalState& g);

// Each clears the four flags first. InitialWin classifies the dealt line 1 into drawwin1 and
// raises no flag; PayoutLine classifies a played line at settlement and raises its flag.
void InitialWin(GlobalState& g);
void PayoutLine(GlobalState& g, int line);
void PayoutLine1(GlobalState& g);
void PayoutLine2(GlobalState& g);
void PayoutLine3(GlobalState& g);

}  // namespace velmora
