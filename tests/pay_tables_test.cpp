/*
 * Checks how a classified hand becomes money, a next multiplier and statistics, both when a line
 * is settled and when the dealt hand is previewed. The settlement tests start from the same small
 * state builder, run the pay functions on it and compare the fields they write with literal
 * figures. Those figures are written out and not computed from the table, so a changed table entry
 * shows up as a failure. The last two tests read the pay table and the multiplier badges directly,
 * without a game state.
 */
#include "rules/pay_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/classifier.h"
#include "rules/multipliers.h"
#include "state/global_state.h"

namespace velmora {
namespace {

using C = HandCategory;
using F = FourFlag;

// A line as the deal leaves it, with the category and flag that its classifier gave.
GlobalState Settling(int pokertype, int line, HandCategory category, FourFlag flag, int bpl,
                     int multi) {
  // The counters start at 3 and 7, not at zero, so that adding one can be told from setting one.
  // Member access binds tighter than .*, so g.*Line(l).multi first takes the member pointer from
  // Line(l) and then applies it to g.
  GlobalState g;
  g.pokertype = pokertype;
  g.bpl = bpl;
  g.royals = 3;
  g.fourofakinds = 7;
  for (int l = 1; l <= 3; ++l) {
    g.*Line(l).multi = 1;
    g.*Line(l).next = 1;
  }
  // The state keeps the category as a number in a double, so the enum has to be cast.
  g.*Line(line).drawwin = static_cast<double>(category);
  g.*Line(line).multi = multi;
  // At most one four-of-a-kind flag is raised, and None raises nothing; the cases for a row whose
  // flag is down rely on this.
  if (flag != F::None) g.*FlagField(flag) = 1;
  return g;
}

TEST(PayTable, PaysALineByItsGameTypeBetAndMultiplier) {
  const struct {
    int pokertype;
    HandCategory category;
    FourFlag flag;
    int bpl, multi;
    // The payout is the pay before the multiplier and the amount is the pay after it. A full house
    // in game type 1 at bet 10 with multiplier 3 has payout 45 and amount 3 * 45 = 135. The same
    // game's straight flush at bet 5 with multiplier 4 keeps 250 for both, as its multiplier
    // counts only at 10. The royals and fourofakinds columns are totals after the call, so 4 and 8
    // mean one was added to the starting 3 and 7.
    double amount, payout, next, royals, fourofakinds;
  } cases[] = {
      // The royal flush: no multiplier and no award below 5; 4000 times it at 5 and 10.
      {1, C::RoyalFlush, F::None, 4, 3, 1000, 1000, 1, 4, 7},
      {2, C::RoyalFlush, F::None, 1, 1, 250, 250, 1, 4, 7},
      {1, C::RoyalFlush, F::None, 5, 1, 4000, 4000, 2, 4, 7},
      {3, C::RoyalFlush, F::None, 5, 3, 12000, 4000, 2, 4, 7},
      {1, C::RoyalFlush, F::None, 10, 12, 48000, 4000, 2, 4, 7},
      // The other rows: bpl times the coin below 10, the five-coin figure times it at 10.
      {1, C::FullHouse, F::None, 10, 3, 135, 45, 12, 3, 7},
      {3, C::FourAcesWith234, F::Aces234, 10, 2, 8000, 4000, 2, 3, 8},
      {2, C::TwoPair, F::None, 3, 1, 3, 3, 1, 3, 7},
      {1, C::Flush, F::None, 3, 12, 18, 18, 1, 3, 7},
      {1, C::StraightFlush, F::None, 5, 4, 250, 250, 1, 3, 7},
      {2, C::StraightFlush, F::None, 10, 1, 250, 250, 2, 3, 7},
      {1, C::FourOfAKind, F::None, 2, 1, 50, 50, 1, 3, 8},
      {2, C::FourAcesWith234, F::Aces234, 1, 1, 400, 400, 1, 3, 8},
      {3, C::FourAcesWith234, F::Aces234, 1, 1, 800, 800, 1, 3, 8},
      {2, C::Four234WithA234, F::Twos234, 5, 1, 800, 800, 1, 3, 8},
      {3, C::Four234WithA234, F::Twos234, 5, 1, 2000, 2000, 1, 3, 8},
      {3, C::FourAces, F::Aces, 10, 1, 800, 800, 2, 3, 8},
      {2, C::Four234, F::Twos, 4, 1, 320, 320, 1, 3, 8},
      {3, C::Four5K, F::None, 10, 7, 1750, 250, 2, 3, 8},
      {2, C::FullHouse, F::None, 1, 1, 9, 9, 1, 3, 7},
      {3, C::FullHouse, F::None, 1, 1, 7, 7, 1, 3, 7},
      {2, C::ThreeOfAKind, F::None, 2, 1, 6, 6, 1, 3, 7},
      {3, C::ThreeOfAKind, F::None, 2, 1, 4, 4, 1, 3, 7},
      {1, C::TwoPair, F::None, 10, 1, 10, 10, 3, 3, 7},
      {3, C::JacksOrBetter, F::None, 10, 8, 40, 5, 2, 3, 7},
      // What each game type awards at bet 10.
      {2, C::FullHouse, F::None, 10, 1, 45, 45, 12, 3, 7},
      {3, C::FullHouse, F::None, 10, 1, 35, 35, 12, 3, 7},
      {1, C::Flush, F::None, 10, 1, 30, 30, 11, 3, 7},
      {2, C::Flush, F::None, 10, 1, 25, 25, 10, 3, 7},
      {3, C::Flush, F::None, 10, 1, 25, 25, 10, 3, 7},
      {1, C::Straight, F::None, 10, 1, 20, 20, 7, 3, 7},
      {2, C::Straight, F::None, 10, 1, 20, 20, 8, 3, 7},
      {3, C::ThreeOfAKind, F::None, 10, 1, 10, 10, 4, 3, 7},
      // No row, or a row whose flag is down: nothing at all.
      {1, C::None, F::None, 10, 12, 0, 0, 1, 3, 7},
      {2, C::FourOfAKind, F::None, 10, 2, 0, 0, 1, 3, 7},
      {3, C::FourOfAKind, F::None, 1, 1, 0, 0, 1, 3, 7},
      {1, C::FourAcesWith234, F::Aces234, 10, 2, 0, 0, 1, 3, 7},
      {1, C::FourAces, F::Aces, 5, 1, 0, 0, 1, 3, 7},
      {1, C::Four234WithA234, F::Twos234, 1, 1, 0, 0, 1, 3, 7},
      {1, C::Four234, F::Twos, 1, 1, 0, 0, 1, 3, 7},
      {1, C::Four5K, F::None, 10, 1, 0, 0, 1, 3, 7},
      {2, C::Four234WithA234, F::None, 10, 2, 0, 0, 1, 3, 7},
      {3, C::Four234WithA234, F::Aces, 10, 2, 0, 0, 1, 3, 7},
      {2, C::FourAcesWith234, F::Aces, 1, 1, 0, 0, 1, 3, 7},
      {3, C::FourAces, F::None, 5, 1, 0, 0, 1, 3, 7},
      {2, C::Four234, F::Twos234, 10, 1, 0, 0, 1, 3, 7},
  };
  for (const auto& c : cases) {
    for (int line = 1; line <= 3; ++line) {
      GlobalState g = Settling(c.pokertype, line, c.category, c.flag, c.bpl, c.multi);
      CalculateWinnings(g, line);
      const std::string what = "game type " + std::to_string(c.pokertype) + " category " +
                               std::to_string(static_cast<int>(c.category)) + " bpl " +
                               std::to_string(c.bpl) + " line " + std::to_string(line);
      // The lines not settled must keep amount 0, payout 0 and next 1.
      for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(g.*Line(l).amount, l == line ? c.amount : 0) << what << " amount" << l;
        EXPECT_EQ(g.*Line(l).payout, l == line ? c.payout : 0) << what << " payout" << l;
        EXPECT_EQ(g.*Line(l).next, l == line ? c.next : 1) << what << " next" << l;
      }
      EXPECT_EQ(g.royals, c.royals) << what;
      EXPECT_EQ(g.fourofakinds, c.fourofakinds) << what;
      // Settling a line must leave tempwin alone; the preview is what adds to it.
      EXPECT_EQ(g.tempwin, 0) << what;
    }
  }
}

TEST(PayTable, NamedLineOperationsPayTheirOwnLine) {
  void (*const pay[])(GlobalState&) = {CalculateWinnings1, CalculateWinnings2, CalculateWinnings3};
  for (int line = 1; line <= 3; ++line) {
    GlobalState g = Settling(1, line, C::FullHouse, F::None, 10, 3);
    // All three operations run whichever line holds the full house, so the sum below also proves
    // that the two other calls add nothing and do not disturb the winning line.
    for (int other = 1; other <= 3; ++other) pay[other - 1](g);
    EXPECT_EQ(g.*Line(line).amount, 135) << line;
    EXPECT_EQ(g.*Line(line).next, 12) << line;
    EXPECT_EQ(g.amount1 + g.amount2 + g.amount3, 135) << line;
  }
}

TEST(PayTable, CountsRoyalsAndEveryFourOfAKindAtEveryBet) {
  const struct {
    int pokertype;
    HandCategory category;
    FourFlag flag;
    double royals, fourofakinds;  // added by one paid line
  } cases[] = {
      {1, C::RoyalFlush, F::None, 1, 0},    {2, C::RoyalFlush, F::None, 1, 0},
      {1, C::FourOfAKind, F::None, 0, 1},   {2, C::FourAcesWith234, F::Aces234, 0, 1},
      {3, C::FourAces, F::Aces, 0, 1},      {2, C::Four234WithA234, F::Twos234, 0, 1},
      {3, C::Four234, F::Twos, 0, 1},       {2, C::Four5K, F::None, 0, 1},
      {3, C::Four5K, F::None, 0, 1},        {1, C::StraightFlush, F::None, 0, 0},
      {3, C::StraightFlush, F::None, 0, 0}, {2, C::FullHouse, F::None, 0, 0},
  };
  for (const auto& c : cases)
    for (int bpl : {1, 2, 3, 4, 5, 10}) {
      // The multiplier of 2 shows that the counters go up by one for a paid hand and are not
      // scaled as the amount is.
      GlobalState g = Settling(c.pokertype, 2, c.category, c.flag, bpl, 2);
      CalculateWinnings2(g);
      // Without a paid amount, the cases that expect no count would pass even if the row had not
      // been found.
      EXPECT_GT(g.amount2, 0);
      EXPECT_EQ(g.royals, 3 + c.royals) << static_cast<int>(c.category) << " bpl " << bpl;
      EXPECT_EQ(g.fourofakinds, 7 + c.fourofakinds)
          << static_cast<int>(c.category) << " bpl " << bpl;
    }
}

TEST(PayTable, InitialWinCalcsPreviewsTheDealtHandWithoutFlags) {
  const struct {
    int pokertype;
    HandCategory category;
    int bpl, multi;
    // The preview adds to tempwin and does not replace it: jacks or better at bet 4 pays 4, so 6
    // becomes 10. The multiplier goes into tempwin but not into payout1: 2000 times 3 gives 6000
    // beside a payout of 2000.
    double tempwin_before, tempwin, payout1;
  } cases[] = {
      {2, C::FourAces, 2, 1, 0, 320, 320},      {3, C::Four234WithA234, 10, 3, 0, 6000, 2000},
      {1, C::RoyalFlush, 10, 2, 0, 8000, 4000}, {1, C::JacksOrBetter, 4, 1, 6, 10, 4},
      {1, C::FourAces, 2, 1, 0, 0, 0},          {2, C::FourOfAKind, 2, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // No flag is raised even for the fours that need one at settlement; the preview must pay on
    // the category alone.
    GlobalState g = Settling(c.pokertype, 1, c.category, F::None, c.bpl, c.multi);
    g.tempwin = c.tempwin_before;
    InitialWinCalcs(g);
    const std::string what = "category " + std::to_string(static_cast<int>(c.category));
    EXPECT_EQ(g.tempwin, c.tempwin) << what;
    EXPECT_EQ(g.payout1, c.payout1) << what;
    // The preview must not credit the line, award a multiplier, count the hand or raise a flag,
    // since the hand may still change at the draw.
    EXPECT_EQ(g.amount1, 0) << what;
    EXPECT_EQ(g.next1, 1) << what;
    EXPECT_EQ(g.royals, 3) << what;
    EXPECT_EQ(g.fourofakinds, 7) << what;
    EXPECT_EQ(g.aces234 + g.aces + g.twos234 + g.twos, 0) << what;
  }
}

TEST(PayTable, RowsStandInDisplayOrderAndFollowTheFiveCoinRule) {
  const std::vector<HandCategory> order[] = {
      {C::RoyalFlush, C::StraightFlush, C::FourOfAKind, C::FullHouse, C::Flush, C::Straight,
       C::ThreeOfAKind, C::TwoPair, C::JacksOrBetter},
      {C::RoyalFlush, C::StraightFlush, C::FourAcesWith234, C::FourAces, C::Four234WithA234,
       C::Four234, C::Four5K, C::FullHouse, C::Flush, C::Straight, C::ThreeOfAKind, C::TwoPair,
       C::JacksOrBetter},
  };
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    std::vector<HandCategory> shown;
    for (const PayRow& row : PayTable(pokertype)) {
      shown.push_back(row.category);
      const bool royal = row.category == C::RoyalFlush;
      // top_bet is the lowest bet at which the row's multiplier and award apply.
      EXPECT_EQ(row.top_bet, royal ? 5 : 10);
      if (!royal) {
        // The royal flush is left out because its five-coin figure is a jump: 250 a coin would
        // give 1250, but it pays 4000.
        EXPECT_EQ(row.five_coin, 5 * row.per_coin) << static_cast<int>(row.category);
      }
      EXPECT_FALSE(BadgeName(row.next).empty()) << row.next;
      // Comparing addresses requires the lookup to return the table's own row, so the table must
      // stay in lasting storage and hold a category no more than once per game type.
      EXPECT_EQ(FindPayRow(pokertype, row.category), &row);
    }
    EXPECT_EQ(shown, order[IsBonusGame(pokertype) ? 1 : 0]) << "game type " << pokertype;
    EXPECT_EQ(FindPayRow(pokertype, C::None), nullptr);
  }
  // Game types just outside the range 1 to kGameTypeCount give an empty table, so a loop over it
  // does nothing.
  EXPECT_TRUE(PayTable(0).empty());
  EXPECT_TRUE(PayTable(kGameTypeCount + 1).empty());
}

// A multiplier without a badge gives an empty name, for the gaps 5, 6 and 9 as well as for 0, 1
// and 13. An award added to a pay row therefore needs a badge here too, or the row test above
// fails.
TEST(PayTableMultipliers, NameABadgeForEachAwardAndNoneForOne) {
  const struct {
    int multiplier;
    const char* badge;
  } cases[] = {{1, ""},         {2, "Times2"},   {3, "Times3"}, {4, "Times4"}, {5, ""},
               {6, ""},         {7, "Times7"},   {8, "Times8"}, {9, ""},       {10, "Times10"},
               {11, "Times11"}, {12, "Times12"}, {13, ""},      {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(BadgeName(c.multiplier), c.badge) << c.multiplier;
}

}  // namespace
}  // namespace velmora
