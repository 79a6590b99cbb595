// The pay tables of the game types as data, each in the order its pay table shows its rows.
// The pay tables by game type (rules/pay_tables.cpp) say which game type pays by which.
#pragma once

#include "rules/pay_tables.h"

namespace velmora::pay_rows {

using C = HandCategory;
using F = FourFlag;
using K = PayCounter;

// clang-format off
//  category                flag        per coin  top bet  five coin  next  counter
inline constexpr PayRow kJacksOrBetterPays[] = {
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

// Four of a kind is split into five rows here, and four of them pay only while their flag stands;
// without it LinePay leaves the line unpaid and does not fall back to a lesser row. Outside the
// royal flush the five-coin figure is five times the per-coin one, so change both together. A full
// house thus pays 5 * 9 = 45 at five coins, and at ten 45 times the line's multiplier, where it
// also earns 12. Two pair pays what a high pair does but earns 3 instead of 2.
inline constexpr PayRow kDoubleDoubleBonusPays[] = {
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

// Compared with double double bonus, FourAcesWith234 rises from 400 to 800 a coin and
// Four234WithA234 from 160 to 400, while a full house drops from 9 to 7 and three of a kind from 3
// to 2. FourAcesWith234 matches the royal flush's 4000 but has a top bet of 10: at five coins it
// pays 5 * 800 = 4000 with no multiplier, where the royal flush is multiplied and earns 2. The
// shares in rules/perfect_endings.cpp are worked out ahead, so a changed figure here leaves them
// stale.
inline constexpr PayRow kTripleDoubleBonusPays[] = {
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

}  // namespace velmora::pay_rows
