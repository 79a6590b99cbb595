/*
 * Plays hands through scripted taps and checks what the table draws: read-outs, prompts, win
 * labels, next-hand marks and the sign. Most expectations are full lists of Shown entries,
 * compared in drawing order, so an extra, missing or misplaced text fails the test. A script fixes
 * the coming cards with its cards line, presses DealSpin to deal and again to draw, and waits on
 * fields such as stopped and ispicking between the steps. Some tests write to the GlobalState
 * directly to reach a bet or multiplier, and then need a frame to run before the screen follows.
 */
#include "screens/table_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/fonts.h"
#include "save_fakes.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using testing_screens::OpenTable;
using testing_screens::Shown;
using testing_screens::State;
using testing_screens::TheEngine;

// The read-outs every frame shows, in their drawing order.
struct Readouts {
  // The defaults describe a newly opened table: a credit of 500 at one cent makes a balance of
  // 50000.
  std::string denom = "1¢";
  std::string balance = "50000";
  std::string bet = "1";
  std::string win = "0";
  std::string lines = "1";
  std::string bpl = "1";
  std::string game = "JACKS OR BETTER";

  std::vector<Shown> Texts() const {
    return {{760, 519, kFontReadout, kGreen, denom},  {878, 516, kFontBalance, kYellow, balance},
            {199, 519, kFontReadout, kYellow, bet},   {79, 519, kFontReadout, kYellow, win},
            {634, 556, kFontReadout, kYellow, lines}, {764, 556, kFontReadout, kYellow, bpl},
            {360, 560, kFontGameName, kWhite, game}};
  }
};

const std::vector<Shown> kHoldPrompt = {{480, 497, kFontPrompt, kWhite, "SELECT CARDS TO HOLD"},
                                        {480, 518, kFontPrompt, kWhite, "THEN PRESS DRAW"}};
const Shown kGameOver{878, 554, kFontReadout, kWhite, "GAME OVER"};
const Shown kWinner{80, 554, kFontReadout, kGreen, "WINNER!"};

std::vector<Shown> NextHand(int line) {
  const double top = 334 - 165 * (line - 1);
  return {{50, top, kFontPrompt, kYellow, "NEXT"}, {50, top + 16, kFontPrompt, kYellow, "HAND"}};
}

// Line 1's label stands at its middle card (AllCards8) plus (60, 95); its text 6 pixels higher.
Shown Line1Label(const std::string& text) {
  return {543, 424, kFontReadout, kYellow, text};
}

// Puts the parts together in the order given, which must be the drawing order because the lists
// are compared entry by entry.
std::vector<Shown> Join(std::vector<std::vector<Shown>> parts) {
  std::vector<Shown> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Dealt 2 3 5 8 J and drawn 4 6 8 10 K, of mixed suits: nothing pays.
const std::string kLosingHand = "cards 1 15 30 46 10 3 18 33 48 51\n";
// Dealt aces full of kings.
const std::string kDealtFullHouse = "cards 13 26 39 12 25\n";
const std::string kHoldAll =
    "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\n";

struct StateCase {
  const char* what;
  // Called once the table is open and before the script runs, so opening the table cannot
  // overwrite what it sets.
  void (*before)(GlobalState&);
  std::string script;
  std::vector<Shown> expected;
};

void Nothing(GlobalState&) {}
void TopBetWithMultiplier2(GlobalState& g) {
  g.bpl = 10;
  g.next1 = 2;
}

TEST(TableDisplayTest, ReadoutsInEachStateOfAHand) {
  // Each state starts as a copy of an earlier one and changes only what that step changes. The
  // stake of 1 takes 50000 to 49999 and a win of 9 makes 50008; at a bet of 10 it goes to 49990,
  // and a win of 90 makes 50080.
  Readouts fresh;
  Readouts staked = fresh;
  staked.balance = "49999";
  Readouts won = staked;
  won.balance = "50008";
  won.win = "9";
  Readouts topBet = fresh;
  topBet.bet = topBet.bpl = "10";
  topBet.balance = "49990";
  Readouts topBetWon = topBet;
  topBetWon.win = "90";
  topBetWon.balance = "50080";
  // Changing the bet clears the win read-out, but the balance keeps the winnings and no new stake
  // is taken yet.
  Readouts betChanged = topBetWon;
  betChanged.win = "0";
  betChanged.bet = betChanged.bpl = "1";

  // The full house pays 9 at a bet of 1. At 10 a line the label shows 45, five times as much, and
  // the multiplier of 2 doubles that to 90.
  const StateCase cases[] = {
      {"a fresh table", Nothing, "", fresh.Texts()},
      {"holding a dealt hand that pays nothing", Nothing,
       kLosingHand + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n",
       Join({staked.Texts(), kHoldPrompt})},
      {"finished without a win", Nothing,
       kLosingHand + "tap DealSpin\nuntil stopped = 6 within 600\ntap DealSpin\n" +
           "until ispicking = 0 within 600\nframes 1\n",
       Join({staked.Texts(), {kGameOver}})},
      {"settled, before the first count-up step", Nothing,
       kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
           "tap DealSpin\nuntil stopped = 12 within 600\n",
       Join({staked.Texts(), {kGameOver}})},
      {"finished with a win", Nothing,
       kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
           "tap DealSpin\nuntil ispicking = 0 within 600\nframes 1\n",
       Join({won.Texts(), {kGameOver, kWinner, Line1Label("1 x 9 = 9")}})},
      {"a multiplier of 2 at 10 a line earns the next hand's 12", TopBetWithMultiplier2,
       kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
           "tap DealSpin\nuntil ispicking = 0 within 600\nframes 1\n",
       Join({topBetWon.Texts(), {kGameOver, kWinner}, NextHand(1), {Line1Label("2 x 45 = 90")}})},
      {"a bet change after the win keeps the game over and the mark", TopBetWithMultiplier2,
       kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
           "tap DealSpin\nuntil ispicking = 0 within 600\ntap BetPerLine\nframes 1\n",
       Join({betChanged.Texts(), {kGameOver}, NextHand(1)})},
  };
  for (const StateCase& c : cases) {
    // A new run for each case, so bets and multipliers set for one do not reach the next.
    DriveSteps s;
    OpenTable(s);
    c.before(State(s));
    s.Run(c.script);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.errors();
    EXPECT_EQ(testing_screens::Texts(s), c.expected) << c.what;
  }
}

TEST(TableDisplayTest, WinnerShowsFromTheFirstCountUpStep) {
  DriveSteps s;
  OpenTable(s);
  // Stops at the first step of the count-up, when 1 of the 9 has been counted; the word must not
  // wait for the full sum.
  s.Run(kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
        "tap DealSpin\nuntil stopped = 12 within 600\nuntil win > 0 within 10\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  EXPECT_EQ(s.Field("win"), "1");
  EXPECT_TRUE(testing_screens::Drawn(s, "WINNER!"));
}

// A full house at 10 a line with multiplier 2 on line 1: the label names the hand by its frame.
TEST(TableDisplayTest, WinLabelShowsTheHandAndItsSum) {
  DriveSteps s;
  OpenTable(s);
  TopBetWithMultiplier2(State(s));
  s.Run(kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
        "tap DealSpin\nuntil ispicking = 0 within 600\n");
  const Object* label = TheEngine(s).Find("WinRed1");
  ASSERT_NE(label, nullptr);
  // The frame picks the name of the hand; 4 is the full house, as in the dealt-winner test further
  // down.
  EXPECT_EQ(label->ShownFrame(), 4);
  EXPECT_EQ(label->x, 543);
  EXPECT_EQ(label->y, 430);
  // The badge shows the multiplier earned for the next hand, 12, not the 2 that this hand was paid
  // with.
  const Object* badge = TheEngine(s).Find("Times12");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->x, 123);
  EXPECT_EQ(badge->y, 353);
}

// A flush at 3 a line while the line carries 12: the multiplier shows but does not pay.
TEST(TableDisplayTest, AMultiplierNotAppliedStillShowsOnTheLabel) {
  DriveSteps s;
  OpenTable(s);
  // Set directly, because a bet of 3 and a waiting multiplier of 12 are what this case is about.
  // The five cards are of one suit, and the flush pays 6 for each of the 3 staked, which is 18.
  State(s).bpl = 3;
  State(s).next1 = 12;
  s.Run("cards 1 3 5 7 10\ntap DealSpin\nuntil stopped = 6 within 600\nframes 1\n" + kHoldAll +
        "tap DealSpin\nuntil ispicking = 0 within 600\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  EXPECT_TRUE(testing_screens::Drawn(s, "12 x 18 = 18"));
}

// Three lines at 10 a line, nothing held; the line that draws two pair is the only one marked.
TEST(TableDisplayTest, NextHandMarkStandsBesideTheLineThatEarnedIt) {
  const std::string nothing = "3 18 33 48 51 ";
  // Threes and fives with an ace. The string above it is 4 6 8 10 K of mixed suits, which pays
  // nothing.
  const std::string twoPair = "2 28 4 17 52 ";
  for (int line = 1; line <= 3; ++line) {
    std::string drawn;
    // The drawn cards are used up line by line, five to a line, so the position of the two pair in
    // this string decides which line wins.
    for (int l = 1; l <= 3; ++l) drawn += l == line ? twoPair : nothing;
    DriveSteps s;
    OpenTable(s);
    s.Run("tap BetMax\nframes 1\ncards 1 15 30 46 10 " + drawn +
          "\ntap DealSpin\nuntil stopped = 6 within 600\ntap DealSpin\n"
          "until ispicking = 0 within 2000\nframes 1\n");
    ASSERT_TRUE(s.ok()) << s.errors();
    std::vector<Shown> marks;
    // The marks are recognised by their left edge at 50, which no other text expected in these
    // tests uses.
    for (const Shown& t : testing_screens::Texts(s))
      if (t.x == 50) marks.push_back(t);
    EXPECT_EQ(marks, NextHand(line)) << "line " << line;
    const Object* badge = TheEngine(s).Find("Times3");
    ASSERT_NE(badge, nullptr) << "line " << line;
    EXPECT_EQ(badge->y, 353 - 165 * (line - 1));
    EXPECT_EQ(TheEngine(s).Count("Times3"), 1);
  }
}

TEST(TableDisplayTest, DenominationAndBalanceReadouts) {
  struct Case {
    const char* denom;
    const char* credit;
    bool inDollars;
    std::string denomText;
    std::string balanceText;
  };
  // In credits the balance is the money divided by the denomination: 500 at 25 cents is 2000. In
  // dollars the denomination plays no part, and a whole amount drops its decimals.
  const Case cases[] = {
      {"100", "500", false, "$1", "500"},   {"25", "500", false, "25¢", "2000"},
      {"1", "500", false, "1¢", "50000"},   {"5", "40", true, "5¢", "$40"},
      {"5", "39.75", true, "5¢", "$39.75"},
  };
  for (const Case& c : cases) {
    testing_save::TempFolder folder;
    const auto path = folder / "savedata.ini";
    testing_save::WriteFile(path, std::string("[prefs]\nfirstlaunch = 1\ndenom = ") + c.denom +
                                      "\n[fakemoney]\ncredit = " + c.credit + "\n");
    DriveSteps s;
    OpenTable(s, "PokerJOB", "save " + path.string() + "\n");
    if (c.inDollars) {
      // Switched after the table is open, so one more frame is needed to draw the balance in
      // dollars.
      State(s).showcredits = 0;
      s.Run("frames 1\n");
    }
    const std::vector<Shown> texts = testing_screens::Texts(s);
    // Stops the test before the two indexed reads below, which rely on the denomination being
    // drawn first and the balance second.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.denomText) << c.denom;
    EXPECT_EQ(texts[1].text, c.balanceText) << c.credit;
  }
}

TEST(TableDisplayTest, TheBetReadoutFollowsTheControlsFromTheNextFrame) {
  DriveSteps s;
  OpenTable(s);
  s.Run("tap BetMax\nframes 1\n");
  EXPECT_EQ(s.Field("bet"), "30");
  // Three texts share this height, drawn as denomination, bet and win, so index 1 is the bet. The
  // balance stands at 516 and is not among them. The 30 is 10 on each of three lines.
  EXPECT_EQ(testing_screens::TextsAt(s, 519).at(1).text, "30");
}

// Frames in which the player holds: the dealt winner is announced where line 1's label stands,
// and the first hold tap or the DRAW press takes it away.
TEST(TableDisplayTest, DealtWinnerShownWhileHolding) {
  // Both actions start from a fresh deal, since the first one would already have removed the label
  // for the second.
  for (const std::string action : {"tap AllCards6", "tap DealSpin"}) {
    DriveSteps s;
    OpenTable(s);
    s.Run(kDealtFullHouse + "tap DealSpin\nuntil stopped = 6 within 600\nframes 1\n");
    const Object* label = TheEngine(s).Find("WinRed1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ShownFrame(), 4);
    EXPECT_EQ(label->x, 543);
    EXPECT_EQ(label->y, 430);
    EXPECT_TRUE(testing_screens::Drawn(s, "1 x 9 = 9"));
    s.Run(action + "\nframes 1\n");
    EXPECT_EQ(TheEngine(s).Count("WinRed1"), 0) << action;
    EXPECT_FALSE(testing_screens::Drawn(s, "1 x 9 = 9")) << action;
  }
}

TEST(TableDisplayTest, SignTakesItsFormFromTheBetPerLine) {
  DriveSteps s;
  OpenTable(s);
  Engine& e = TheEngine(s);
  const Object* sign = e.Find("CardSuperTimesPay1");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->frameSpeed, 0.1);
  // Copied now because the object behind sign is replaced when the form changes, and the new one
  // must stand in the same place.
  const double x = sign->x, y = sign->y;

  State(s).bpl = 10;
  s.Run("frames 1\n");
  EXPECT_EQ(e.Count("CardSuperTimesPay1"), 0);
  // Looked up again, as the earlier pointer belongs to a form that is no longer on the table.
  sign = e.Find("CardSuperTimesPay2");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->frameSpeed, 0.2);
  EXPECT_EQ(sign->x, x);
  EXPECT_EQ(sign->y, y);

  // Back to the calm form without its creation step: it keeps the lit form's speed.
  State(s).bpl = 5;
  s.Run("frames 1\n");
  EXPECT_EQ(e.Count("CardSuperTimesPay2"), 0);
  sign = e.Find("CardSuperTimesPay1");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->frameSpeed, 0.2);
  EXPECT_EQ(sign->x, x);
}

TEST(TableDisplayTest, PanelsStandAtDepthOne) {
  DriveSteps s;
  OpenTable(s);
  for (const char* name : {"BlankWin", "BlankBet"}) {
    const Object* panel = TheEngine(s).Find(name);
    // Stops the test if a panel is missing, so the next line does not read through a null pointer.
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->depth, 1) << name;
  }
}

}  // namespace
}  // namespace velmora
