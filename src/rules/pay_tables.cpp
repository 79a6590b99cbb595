#include "rules/pay_tables.h"

namespace velmora {

namespace {

using C = HandCategory;
using F = FourFlag;
using K = PayCounter;

// clang-format off
//  category                flag        per coin  top bet  five coin  next  counter
constexpr PayRow kJacksOrBetter[] = {
    {C::RoyalFlush,         F::None,    250,      5,       4000,      2,    K::Royals},
    {C::StraightFlush,      F::None,    50,       10,      250,       2,    K::None},
    {C::FourOfAKind,        F::None,    25,       10,      125,       2,    K::FourOfAKinds},
    {C::FullHouse,          F::None,    9,        10,      45,        12,   K::None},
    {C::Flush,              F::None,    6,        10,      30,        11,   K::None},
    {C::Straight,           F::None,    4,        10,      20,        7,    K::None},
    {C::ThreeOfAKind,       F::None,    3,        10,      15,        4,    K::None},
    {C::TwoPair,            F::None,    2,        10,      10,        3,    K::None},
    {C::JacksOrBetter,      F::None,    1,        10,      5,         2,    K::None},
};

constexpr PayRow kDoubleDoubleBonus[] = {
    {C::RoyalFlush,         F::None,    250,      5,       4000,      2,    K::Royals},
    {C::StraightFlush,      F::None,    50,       10,      250,       2,    K::None},
    {C::FourAcesWith234,    F::Aces234, 400,      10,      2000,      2,    K::FourOfAKinds},
    {C::FourAces,           F::Aces,    160,      10,      800,       2,    K::FourOfAKinds},
    {C::Four234WithA234,    F::Twos234, 160,      10,      800,       2,    K::FourOfAKinds},
    {C::Four234,            F::Twos,    80,       10,      400,       2,    K::FourOfAKinds},
    {C::Four5K,             F::None,    50,       10,      250,       2,    K::FourOfAKinds},
    {C::FullHouse,          F::None,    9,        10,      45,        12,   K::None},
    {C::Flush,              F::None,    5,        10,      25,        10,   K::None},
    {C::Straight,           F::None,    4,        10,      20,        8,    K::None},
    {C::ThreeOfAKind,       F::None,    3,        10,      15,        4,    K::None},
    {C::TwoPair,            F::None,    1,        10,      5,         3,    K::None},
    {C::JacksOrBetter,      F::None,    1,        10,      5,         2,    K::None},
};

constexpr PayRow kTripleDoubleBonus[] = {
    {C::RoyalFlush,         F::None,    250,      5,       4000,      2,    K::Royals},
    {C::StraightFlush,      F::None,    50,       10,      250,       2,    K::None},
    {C::FourAcesWith234,    F::Aces234, 800,      10,      4000,      2,    K::FourOfAKinds},
    {C::FourAces,           F::Aces,    160,      10,      800,       2,    K::FourOfAKinds},
    {C::Four234WithA234,    F::Twos234, 400,      10,      2000,      2,    K::FourOfAKinds},
    {C::Four234,            F::Twos,    80,       10,      400,       2,    K::FourOfAKinds},
    {C::Four5K,             F::None,    50,       10,      250,       2,    K::FourOfAKinds},
    {C::FullHouse,          F::None,    7,        10,      35,        12,   K::None},
    {C::Flush,              F::None,    5,        10,      25,        10,   K::None},
    {C::Straight,           F::None,    4,        10,      20,        8,    K::None},
    {C::ThreeOfAKind,       F::None,    2,        10,      10,        4,    K::None},
    {C::TwoPair,            F::None,    1,        10,      5,         3,    K::None},
    {C::JacksOrBetter,      F::None,    1,        10,      5,         2,    K::None},
};
// clang-format on

constexpr double GlobalState::*kCounterFields[] = {nullptr, &GlobalState::royals,
                                                   &GlobalState::fourofakinds};

bool IsBetPerLine(int bpl) {
  return (bpl >= 1 && bpl <= 5) || bpl == 10;
}

}  // namespace

std::span<const PayRow> PayTable(int pokertype) {
  switch (pokertype) {
    case 1:
      return kJacksOrBetter;
    case 2:
      return kDoubleDoubleBonus;
    case 3:
      return kTripleDoubleBonus;
    default:
      return {};
  }
}

const PayRow* FindPayRow(int pokertype, HandCategory category) {
  for (const PayRow& row : PayTable(pokertype))
    if (row.category == category) return &row;
  return nullptr;
}

LinePayment LinePay(int pokertype, HandCategory category, FlagSet flags, int bpl, int multi) {
  const PayRow* row = FindPayRow(pokertype, category);
  if (row == nullptr || !flags.Allows(row->flag) || !IsBetPerLine(bpl)) return {};
  LinePayment pay{.pays = true, .counter = row->counter};
  if (bpl >= row->top_bet) {
    pay.amount = row->five_coin * multi;
    pay.payout = row->five_coin;
    pay.next = row->next;
  } else {
    pay.amount = pay.payout = bpl * row->per_coin;
  }
  return pay;
}

void CalculateWinnings(GlobalState& g, int line) {
  const LineFields& l = Line(line);
  const LinePayment pay =
      LinePay(static_cast<int>(g.pokertype), CategoryOf(g.*l.drawwin), FlagsOf(g),
              static_cast<int>(g.bpl), static_cast<int>(g.*l.multi));
  if (!pay.pays) return;
  g.*l.amount = pay.amount;
  g.*l.payout = pay.payout;
  if (pay.next != 0) g.*l.next = pay.next;
  if (pay.counter != PayCounter::None) g.*kCounterFields[static_cast<int>(pay.counter)] += 1;
}

void CalculateWinnings1(GlobalState& g) {
  CalculateWinnings(g, 1);
}
void CalculateWinnings2(GlobalState& g) {
  CalculateWinnings(g, 2);
}
void CalculateWinnings3(GlobalState& g) {
  CalculateWinnings(g, 3);
}

void InitialWinCalcs(GlobalState& g) {
  const LinePayment pay =
      LinePay(static_cast<int>(g.pokertype), CategoryOf(g.drawwin1), FlagSet::All(),
              static_cast<int>(g.bpl), static_cast<int>(g.multi1));
  if (!pay.pays) return;
  g.tempwin += pay.amount;
  g.payout1 = pay.payout;
}

}  // namespace velmora
