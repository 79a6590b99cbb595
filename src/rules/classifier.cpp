/*
 * Classifies a hand by bit arithmetic on its summed card key and by lookup in tables built at
 * compile time. The three steps that act on the game state read a line's five slots into one key,
 * have it classified, and write the category number to that line's result field. Fours of a kind
 * take their own table, by game type, rank and kicker; other hands are reduced to seven yes-or-no
 * features that index a second table. The four flag fields are shared by all lines and cleared at
 * each classification, so a line's flag must be read before the next line is classified.
 */
#include "rules/classifier.h"

#include <algorithm>
#include <bit>

#include "state/game_types.h"

namespace velmora {

namespace {

constexpr HandKey RankBit(int rank) {
  return HandKey{1} << (3 * (rank - 1));
}

constexpr HandKey kRankFields = (HandKey{1} << 39) - 1;
constexpr HandKey kRankOnes = kRankFields / 7;  // the lowest bit of every rank field
constexpr int kSuitShift = 39;
constexpr HandKey kSuitOnes = 0b001'001'001'001;  // the lowest bit of every suit field

constexpr HandKey kFiveInARow = RankBit(1) | RankBit(2) | RankBit(3) | RankBit(4) | RankBit(5);
constexpr HandKey kTenToAce = kFiveInARow << (3 * (kTen - 1));
// The one sequence in which the ace counts low; none runs on through the ace.
constexpr HandKey kAceToFive = RankBit(kAce) | RankBit(1) | RankBit(2) | RankBit(3) | RankBit(4);
constexpr HandKey kJacksUp = RankBit(kJack) | RankBit(kQueen) | RankBit(kKing) | RankBit(kAce);

// What decides a hand without four of a kind, one bit each.
constexpr unsigned kOneSuit = 1;
constexpr unsigned kInSequence = 2;
constexpr unsigned kTenToAceRanks = 4;
constexpr unsigned kThree = 8;
constexpr unsigned kPair = 16;
constexpr unsigned kTwoPairs = 32;
constexpr unsigned kPairOfJacksUp = 64;

// The chain's tests in their order, over the features; fours of a kind are settled before.
constexpr HandCategory ChainWithoutFours(unsigned f) {
  // The order matters because features overlap: two pairs with jacks set 16 + 32 + 64 = 112 and
  // must stop at TwoPair before JacksOrBetter is asked.
  if ((f & kOneSuit) && (f & kInSequence))
    return (f & kTenToAceRanks) ? HandCategory::RoyalFlush : HandCategory::StraightFlush;
  if ((f & kThree) && (f & kPair)) return HandCategory::FullHouse;
  if (f & kOneSuit) return HandCategory::Flush;
  if (f & kInSequence) return HandCategory::Straight;
  if (f & kThree) return HandCategory::ThreeOfAKind;
  if (f & kTwoPairs) return HandCategory::TwoPair;
  if (f & kPairOfJacksUp) return HandCategory::JacksOrBetter;
  return HandCategory::None;
}

// Seven feature bits give 128 entries; another feature would need the table doubled.
constexpr auto kByFeatures = [] {
  std::array<HandCategory, 128> table{};
  for (unsigned f = 0; f < table.size(); ++f) table[f] = ChainWithoutFours(f);
  return table;
}();

constexpr Classification FourOfAKindClass(bool bonus, int rank, int kicker) {
  if (!bonus) return {HandCategory::FourOfAKind, FourFlag::None};
  // Kickers deuce to four count as low. An ace kicker counts only beside four deuces, threes or
  // fours, as aces cannot be their own kicker.
  const bool low_kicker = kicker >= kDeuce && kicker <= kFour;
  if (rank == kAce)
    return low_kicker ? Classification{HandCategory::FourAcesWith234, FourFlag::Aces234}
                      : Classification{HandCategory::FourAces, FourFlag::Aces};
  if (rank <= kFour)
    return low_kicker || kicker == kAce
               ? Classification{HandCategory::Four234WithA234, FourFlag::Twos234}
               : Classification{HandCategory::Four234, FourFlag::Twos};
  return {HandCategory::Four5K, FourFlag::None};
}

// [bonus][rank][kicker], ranks 1..13.
using FoursTable = std::array<std::array<std::array<Classification, 14>, 14>, 2>;
constexpr FoursTable kFours = [] {
  FoursTable table{};
  for (int bonus = 0; bonus < 2; ++bonus)
    for (int rank = 1; rank <= kAce; ++rank)
      for (int kicker = 1; kicker <= kAce; ++kicker)
        table[bonus][rank][kicker] = FourOfAKindClass(bonus == 1, rank, kicker);
  return table;
}();

// Bit 24 gives 24 / 3 + 1 = 9, the ten.
int RankAt(HandKey field_bit) {
  return std::countr_zero(field_bit) / 3 + 1;
}

// Indexed by FourFlag, so the order must follow that enum; entry 0 is null, which is why the loops
// start at 1.
constexpr double GlobalState::*kFlagFields[] = {nullptr, &GlobalState::aces234, &GlobalState::aces,
                                                &GlobalState::twos234, &GlobalState::twos};

// A slot that holds no card adds nothing to the line's hand.
CardCode SlotCard(double slot) {
  // The range is tested before the cast, so no value outside the key table is converted or used as
  // an index.
  return slot >= 1 && slot <= kLastCard ? static_cast<CardCode>(slot) : kNoCard;
}

Classification ClassifyLine(const GlobalState& g, int line) {
  HandKey hand = 0;
  for (int k = 1; k <= 5; ++k) hand += CardKey(SlotCard(g.z[5 * (line - 1) + k]));
  return ClassifyKey(hand, static_cast<int>(g.pokertype));
}

void ClearFlags(GlobalState& g) {
  for (int f = 1; f <= 4; ++f) g.*kFlagFields[f] = 0;
}

}  // namespace

bool IsBonusGame(int pokertype) {
  const GameType* type = FindGameType(pokertype);
  // An unknown game type counts as not bonus.
  return type != nullptr && type->foursByRank;
}

bool CategoryOfGame(int pokertype, HandCategory category) {
  if (category == HandCategory::FourOfAKind) return !IsBonusGame(pokertype);
  if (category >= HandCategory::FourAcesWith234) return IsBonusGame(pokertype);
  return true;
}

Classification ClassifyKey(HandKey hand, int pokertype) {
  const HandKey counts = hand & kRankFields;
  const HandKey present = (counts | counts >> 1 | counts >> 2) & kRankOnes;
  // Only a count of 4 or more has the field's third bit set.
  const HandKey fours = (counts >> 2) & kRankOnes;
  if (fours != 0) [[unlikely]] {
    // The min only matters for five cards of one rank, which no deal makes.
    const int kicker = std::min(RankAt(present & ~fours), static_cast<int>(kAce));
    return kFours[IsBonusGame(pokertype)][RankAt(fours)][kicker];
  }
  // A count of 2 is 010 and a count of 3 is 011, so the lowest bit tells a pair from a three.
  const HandKey pairs = (counts >> 1) & ~counts & kRankOnes;
  const HandKey threes = counts & (counts >> 1) & kRankOnes;
  const HandKey suits = hand >> kSuitShift;
  // An empty hand gives 64, which the mask turns to 0, since shifting by 64 is undefined.
  const int lowest = std::countr_zero(present) & 63;
  // Five of a suit is 101, the only count up to five with both outer bits set. Clearing the lowest
  // pair bit leaves something only when there are two pairs.
  const unsigned features =
      ((suits & (suits >> 2) & kSuitOnes) != 0 ? kOneSuit : 0u) |
      (present == (kFiveInARow << lowest) || present == kAceToFive ? kInSequence : 0u) |
      (present == kTenToAce ? kTenToAceRanks : 0u) | (threes != 0 ? kThree : 0u) |
      (pairs != 0 ? kPair : 0u) | ((pairs & (pairs - 1)) != 0 ? kTwoPairs : 0u) |
      ((pairs & kJacksUp) != 0 ? kPairOfJacksUp : 0u);
  return {kByFeatures[features], FourFlag::None};
}

HandCategory CategoryOf(double field) {
  // The bounds are checked first, so a negative, too large or NaN field reads as None; a fraction
  // is cut off.
  return field >= 0 && field < kHandCategories ? static_cast<HandCategory>(static_cast<int>(field))
                                               : HandCategory::None;
}

double GlobalState::*FlagField(FourFlag flag) {
  return kFlagFields[static_cast<int>(flag)];
}

FlagSet FlagsOf(const GlobalState& g) {
  FlagSet set;
  for (int f = 1; f <= 4; ++f)
    if (g.*kFlagFields[f] == 1) set.Add(static_cast<FourFlag>(f));
  return set;
}

void InitialWin(GlobalState& g) {
  ClearFlags(g);
  g.drawwin1 = static_cast<double>(ClassifyLine(g, 1).category);
}

void PayoutLine(GlobalState& g, int line) {
  ClearFlags(g);
  const Classification c = ClassifyLine(g, line);
  g.*Line(line).drawwin = static_cast<double>(c.category);
  // None has no field, and its null member pointer must not be written through.
  if (c.flag != FourFlag::None) g.*FlagField(c.flag) = 1;
}

void PayoutLine1(GlobalState& g) {
  PayoutLine(g, 1);
}
void PayoutLine2(GlobalState& g) {
  PayoutLine(g, 2);
}
void PayoutLine3(GlobalState& g) {
  PayoutLine(g, 3);
}

}  // namespace velmora
