// The table's operations seen through play: the refill and the stake at a deal, the
// multipliers carried into the next hand, and the fresh table after leaving it.
#include <gtest/gtest.h>

#include <string>

#include "platform/numbers.h"
#include "state/money.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_table::C;
using testing_table::Hand;
using testing_table::LaterLaunch;
using testing_table::Notes;
using testing_table::PlayHand;
using testing_table::PlayToSettlement;
using testing_table::SetBet;
using testing_table::Table;

struct DealCase {
  const char* name;
  const char* balance;  // "credit" as stored
  int denom;
  int lines;
  int bpl;
  double credit;   // after the deal
  double credits;  // after the deal
  double stake;
};

class TableDealTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(TableDealTest, RefillsBelowFiftyThenTakesTheStakeToTheCent) {
  const DealCase& c = GetParam();
  Table t(1, LaterLaunch("denom = " + std::to_string(c.denom),
                         "credit = " + std::string(c.balance) + "\noverall = -3.5"));
  SetBet(t, c.lines, c.bpl);
  t.Press("DealSpin");

  GlobalState& g = t.g();
  EXPECT_EQ(g.credit, c.credit);
  EXPECT_EQ(g.credits, c.credits);
  // The refill counts in no figure: only the stake leaves the results.
  EXPECT_EQ(g.overall, RoundCents(-3.5 - c.stake));
  EXPECT_EQ(g.jacksorbetter, RoundCents(-c.stake));
  EXPECT_EQ(g.sessionwagered, c.stake);
  EXPECT_EQ(g.spins, 1);
  EXPECT_EQ(t.Saved()["fakemoney"]["credit"], ExactText(c.credit));
  EXPECT_EQ(t.Saved()["fakemoney"]["overall"], ExactText(g.overall));
}

INSTANTIATE_TEST_SUITE_P(
    TableBalances, TableDealTest,
    ::testing::Values(
        DealCase{"FiftyExactlyIsNotRefilled", "50", 1, 1, 1, 49.99, 4999, 0.01},
        DealCase{"JustBelowFiftyIsRefilledFirst", "49.99", 1, 1, 1, 549.98, 54998, 0.01},
        DealCase{"RefilledEvenWhenTheBetWouldFit", "45", 100, 3, 10, 515, 515, 30},
        DealCase{"TheLargestStakeLeavesTwentyOfFifty", "50", 100, 3, 10, 20, 20, 30},
        DealCase{"AnEmptyBalanceIsRefilled", "0", 5, 1, 2, 499.9, 9998, 0.1},
        DealCase{"QuarterCreditsRoundToTheNearestCredit", "10.07", 25, 1, 1, 509.82, 2039, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableTest, TheBalanceInCreditsIsRoundedWhenTheTableStarts) {
  Table t(1, LaterLaunch("denom = 25", "credit = 10.07"));
  EXPECT_EQ(t.g().denom2, 0.25);
  EXPECT_EQ(t.g().credits, 40);  // 40.28 credits
  t.Run(1);
  bool shown = false;
  for (const DrawnText& text : t.devices().painter.texts)
    shown |= text.x == 878 && text.y == 516 && text.text == "40";
  EXPECT_TRUE(shown);
}

// The bet read-out is brought up to date while a frame is drawn; a DEAL handled before the
// table's first frame, or in the frame of a bet change, must still stake the bet it plays.
TEST(TableTest, TheStakeIsTheBetPlayedEvenBeforeTheReadOutShowsIt) {
  {
    Table t;
    ASSERT_EQ(t.g().bet, 0);  // no frame of the table drawn yet
    t.Press("DealSpin");
    EXPECT_EQ(t.g().credit, 499.99);
    EXPECT_EQ(t.g().sessionwagered, 0.01);
  }
  {
    Table t;
    t.Run(1);
    t.Tap("SelectLines");
    t.Tap("DealSpin");
    t.Run(1);
    EXPECT_EQ(t.g().lines, 2);
    EXPECT_EQ(t.g().credit, 499.98);
    EXPECT_EQ(t.g().bet, 2);
  }
}

// Three lines at 10 a line, holding two aces: line 1 draws a third ace (next 4), line 2 keeps
// the pair (next 2), line 3 fills a full house (next 12).
const Hand kThreeEarners{{C(14, 0), C(14, 1), C(6, 0), C(6, 2), C(9, 3)},
                         {1, 2},
                         {C(14, 2), C(13, 0), C(8, 1),  // line 1
                          C(3, 0), C(4, 1), C(8, 2),    // line 2
                          C(2, 0), C(2, 1), C(2, 2)}};  // line 3

TEST(TableTest, EarnedMultipliersSurviveBetChangesAndCarryIntoEveryLinePlayedOrNot) {
  Table t;
  t.Press("BetMax");
  PlayHand(t, kThreeEarners);
  GlobalState& g = t.g();
  ASSERT_EQ(g.next1, 4);
  ASSERT_EQ(g.next2, 2);
  ASSERT_EQ(g.next3, 12);

  SetBet(t, 1, 1);
  EXPECT_EQ(g.next1, 4);
  EXPECT_EQ(g.next2, 2);
  EXPECT_EQ(g.next3, 12);
  EXPECT_NE(t.Find("Times4"), nullptr);
  EXPECT_NE(t.Find("Times2"), nullptr);
  EXPECT_NE(t.Find("Times12"), nullptr);
  EXPECT_EQ(t.Find("WinRed1"), nullptr);
  EXPECT_EQ(t.Find("HeldButton1"), nullptr);

  const auto deal = t.Press("DealSpin");
  EXPECT_EQ(g.multi1, 4);
  EXPECT_EQ(g.multi2, 2);  // lines 2 and 3 are not played, and carry theirs all the same
  EXPECT_EQ(g.multi3, 12);
  EXPECT_EQ(g.next1, 1);
  EXPECT_EQ(g.next2, 1);
  EXPECT_EQ(g.next3, 1);
  t.Run(1);
  EXPECT_EQ(t.Sounds(deal + 1), (Notes{{0, "play Multi10_12"}}));
}

TEST(TableTest, ComingBackToTheTableStartsItFreshWithEveryMultiplierGone) {
  Table t;
  t.Press("BetMax");
  PlayHand(t, kThreeEarners);
  const double credit = t.g().credit;

  t.LeaveAndReturn(2);
  GlobalState& g = t.g();
  EXPECT_EQ(g.credit, credit);
  EXPECT_EQ(g.lines, 1);
  EXPECT_EQ(g.bpl, 1);
  EXPECT_EQ(g.showcredits, 1);
  EXPECT_EQ(g.stopped, 0);
  EXPECT_EQ(g.gameover, 0);
  for (int line = 1; line <= 3; ++line) {
    EXPECT_EQ(g.*Line(line).multi, 1) << "line " << line;
    EXPECT_EQ(g.*Line(line).next, 1) << "line " << line;
  }
  for (int s = 1; s <= 20; ++s) EXPECT_EQ(g.z[s], 0) << "slot " << s;
  EXPECT_EQ(t.Find("Times12"), nullptr);

  const auto deal = t.Press("DealSpin");
  t.Run(1);
  EXPECT_EQ(g.multi3, 1);
  EXPECT_TRUE(t.Sounds(deal + 1).empty());
}

TEST(TableTest, LeavingInTheMiddleOfAHandAbandonsItWithItsStakeTaken) {
  Table t;
  t.Cards({C(14, 0), C(14, 1), C(14, 2), C(14, 3), C(2, 0)});  // four aces, never paid
  t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 6; });
  t.Press("AllCards6");

  t.LeaveAndReturn(1);
  GlobalState& g = t.g();
  EXPECT_EQ(g.credit, 499.99);
  EXPECT_EQ(g.overall, -0.01);
  EXPECT_EQ(g.spins, 1);
  EXPECT_EQ(g.wins + g.gooseeggs, 0);
  EXPECT_EQ(g.ispicking, 0);
  EXPECT_EQ(g.spin, 0);

  // The next DEAL starts an ordinary hand.
  t.Press("DealSpin");
  EXPECT_EQ(g.spins, 2);
  EXPECT_EQ(g.credit, 499.98);
}

// The win is credited one frame after the settlement; leaving in the settlement's own frame
// must not lose it, since the statistics of the session already count it.
TEST(TableTest, LeavingInTheFrameTheHandSettlesStillCreditsItsWin) {
  Table t;
  PlayToSettlement(t, {{C(10, 0), C(10, 1), C(10, 2), C(3, 0), C(3, 1)}, {1, 2, 3, 4, 5}, {}});
  t.Press("HomeMenu");  // handled in the settlement's frame
  ASSERT_EQ(t.engine().screen()->name, "MainMenu");

  GlobalState& g = t.g();
  EXPECT_EQ(g.sessionmoney, 0.09);  // a full house at 1 credit
  EXPECT_EQ(g.credit, 500.08);
  EXPECT_EQ(g.overall, 0.08);
  EXPECT_EQ(g.wins, 1);
  EXPECT_EQ(t.Saved()["fakemoney"]["credit"], "500.08");
}

}  // namespace
}  // namespace velmora
