/*
 * Checks how the figures in GlobalState become the nine statistics texts the player sees. The
 * first tests call StatisticsLine and UpdatePercentages directly on a state they fill in. The
 * later ones run the game through DriveSteps, from a first launch, after one played hand or from
 * an edited save file, and collect the texts from the main menu with RotateThroughTheMenu.
 * Percentages are worked out from the counts in one step and only formatted in the other, so the
 * direct tests set them separately.
 */
#include "save/statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "save_fakes.h"
#include "screen_texts.h"
#include "state/global_state.h"

namespace velmora {
namespace {

using testing_screens::Shown;

// One figure setting and the text it must give; n is the number of the text, from 1 to 9. Because
// set is a plain function pointer, the lambdas in the table cannot capture anything.
struct LineCase {
  const char* what;
  void (*set)(GlobalState&);
  int n;
  std::string text;
  Colour colour;
};

// Whole amounts show no decimals and others show two, so 40 gives $40 and -12.5 gives $-12.50.
// Texts 1 to 6 are white even for a loss; 7 to 9 are red below zero and green otherwise, zero
// included.
const LineCase kLineCases[] = {
    {"balance with cents", [](GlobalState& g) { g.credit = 549.98; }, 1,
     "CREDITS AVAILABLE $549.98", kWhite},
    {"a loss keeps its sign after the dollar and stays white",
     [](GlobalState& g) { g.overall = -12.5; }, 2, "OVERALL WIN/LOSS $-12.50", kWhite},
    {"a whole best win shows no decimals", [](GlobalState& g) { g.bestwin = 40; }, 3,
     "BEST JACKPOT $40", kWhite},
    {"count and percentage",
     [](GlobalState& g) {
       g.royals = 2;
       // This is 0.666..., which the text rounds to 0.67. The percentage is set by hand because
       // StatisticsLine shows the stored one.
       g.royalspercent = 2.0 / 300 * 100;
     },
     4, "TOTAL ROYAL FLUSHES=2 AT 0.67%", kWhite},
    {"no fours yet", [](GlobalState&) {}, 5, "TOTAL 4 OF A KINDS=0 AT 0%", kWhite},
    {"every hand paid nothing", [](GlobalState& g) { g.gooseeggspercent = 100; }, 6,
     "ZERO PAYBACK PERCENTAGE 100%", kWhite},
    {"exactly even is green", [](GlobalState&) {}, 7, "JACKS OR BETTER W/L $0", kGreen},
    {"one cent down is red", [](GlobalState& g) { g.doubledoublebonus = -0.01; }, 8,
     "DOUBLE DOUBLE BONUS W/L $-0.01", kRed},
    {"ahead is green", [](GlobalState& g) { g.tripledoublebonus = 12.5; }, 9,
     "TRIPLE DOUBLE BONUS W/L $12.50", kGreen},
    {"each win/loss text follows its own game's figure",
     [](GlobalState& g) {
       // The two games have opposite signs, so a text that took its amount or colour from the
       // wrong game would come out green or without the minus.
       g.jacksorbetter = 3;
       g.tripledoublebonus = -3;
     },
     9, "TRIPLE DOUBLE BONUS W/L $-3", kRed},
};

TEST(StatisticsLineTest, EachTextReadsItsFigureInItsColour) {
  for (const LineCase& c : kLineCases) {
    // Each case starts from a fresh state, so the cases that set nothing test the defaults.
    GlobalState g;
    c.set(g);
    const StatisticsText line = StatisticsLine(g, c.n);
    EXPECT_EQ(line.text, c.text) << c.what;
    EXPECT_EQ(line.colour, c.colour) << c.what;
  }
}

TEST(StatisticsLineTest, NoTextOutsideTheNine) {
  const GlobalState g;
  // These are the nearest numbers on either side of the valid range, and both must give an empty
  // text.
  EXPECT_EQ(StatisticsLine(g, 0).text, "");
  EXPECT_EQ(StatisticsLine(g, 10).text, "");
}

TEST(StatisticsPercentagesTest, CountsPerHandDealt) {
  GlobalState g;
  g.spins = 300;
  g.royals = 2;
  g.fourofakinds = 6;
  g.gooseeggs = 150;
  UpdatePercentages(g);
  // The stored percentage keeps its full precision; rounding to two decimals happens only in the
  // text.
  EXPECT_DOUBLE_EQ(g.royalspercent, 2.0 / 300 * 100);
  EXPECT_DOUBLE_EQ(g.fourofakindspercent, 2);
  EXPECT_DOUBLE_EQ(g.gooseeggspercent, 50);
}

TEST(StatisticsPercentagesTest, ACountOfZeroLeavesItsPercentageAlone) {
  GlobalState g;
  g.spins = 10;
  // There are no royals here, so the 5 must survive the update, while one goose egg in 10 hands is
  // recalculated to 10.
  g.royalspercent = 5;
  g.gooseeggs = 1;
  UpdatePercentages(g);
  EXPECT_EQ(g.royalspercent, 5);
  EXPECT_EQ(g.fourofakindspercent, 0);
  EXPECT_EQ(g.gooseeggspercent, 10);
}

// Only an edited file has counts without hands; dividing by its 0 must not reach the screen.
TEST(StatisticsPercentagesTest, CountsWithoutHandsReadZero) {
  GlobalState g;
  g.royals = 1;
  g.fourofakinds = 2;
  g.gooseeggs = 3;
  // Starting at 7 tells a percentage that was reset to 0 from one that was merely left alone, as
  // happens when the count itself is zero.
  g.royalspercent = g.fourofakindspercent = g.gooseeggspercent = 7;
  UpdatePercentages(g);
  EXPECT_EQ(g.royalspercent, 0);
  EXPECT_EQ(g.fourofakindspercent, 0);
  EXPECT_EQ(g.gooseeggspercent, 0);
  EXPECT_EQ(StatisticsLine(g, 4).text, "TOTAL ROYAL FLUSHES=1 AT 0%");
}

// The nine texts as the main menu shows them, one rotation step every five seconds; each keyed
// by the statsflashing it was shown at.
std::map<int, Shown> RotateThroughTheMenu(DriveSteps& s) {
  std::map<int, Shown> shown;
  s.Run("frames 1\n");
  for (int step = 0; step < kStatisticsTexts; ++step) {
    const auto at = testing_screens::TextsAt(s, 345);
    EXPECT_EQ(at.size(), 1u);
    // EXPECT_EQ lets the test go on after a mismatch, hence the check for an empty list before
    // front(). Keying by statsflashing means that a rotation which sticks or skips leaves entries
    // missing, and the comparison with the nine expected ones fails.
    if (!at.empty()) shown[std::stoi(s.Field("statsflashing"))] = at.front();
    // The rotation takes five seconds a step, which is 300 frames at 60 a second.
    s.Run("frames 300\n");
  }
  EXPECT_TRUE(s.ok()) << s.errors();
  return shown;
}

// Builds the full record to compare, position included. The 345 must match the height at which
// RotateThroughTheMenu looks for the text.
Shown Line(const std::string& text, Colour colour = kWhite) {
  return {480, 345, 2, colour, text};
}

TEST(StatisticsMenuTest, FirstLaunch) {
  DriveSteps s;
  s.Run("start\n");
  const std::map<int, Shown> expected = {
      {1, Line("CREDITS AVAILABLE $500")},
      {2, Line("OVERALL WIN/LOSS $0")},
      {3, Line("BEST JACKPOT $0")},
      {4, Line("TOTAL ROYAL FLUSHES=0 AT 0%")},
      {5, Line("TOTAL 4 OF A KINDS=0 AT 0%")},
      {6, Line("ZERO PAYBACK PERCENTAGE 0%")},
      {7, Line("JACKS OR BETTER W/L $0", kGreen)},
      {8, Line("DOUBLE DOUBLE BONUS W/L $0", kGreen)},
      {9, Line("TRIPLE DOUBLE BONUS W/L $0", kGreen)},
  };
  EXPECT_EQ(RotateThroughTheMenu(s), expected);
}

// One credit at one cent, dealt 2 3 5 8 J of mixed suits and drawn 4 6 8 10 K of mixed suits.
TEST(StatisticsMenuTest, AfterOneLosingOneCentHand) {
  DriveSteps s;
  testing_screens::OpenTable(s, "PokerDDBP");
  // The first five codes are the deal and the next five the draw. Ranks run in blocks of 13: 15 is
  // 13 + 2, a three, and 51 is 39 + 12, a king. Nothing is held between the two taps, so all five
  // cards are replaced.
  s.Run(
      "cards 1 15 30 46 10 3 18 33 48 51\n"
      "tap DealSpin\nuntil stopped = 6 within 600\n"
      "tap DealSpin\nuntil ispicking = 0 within 600\n"
      "back\nframes 1\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  ASSERT_EQ(testing_screens::ScreenName(s), "MainMenu");
  EXPECT_EQ(s.Field("spins"), "1");
  EXPECT_EQ(s.Field("gooseeggs"), "1");

  // The one-cent bet shows in three places: the balance, the overall result and the game that was
  // played. One hand without a payout out of one dealt makes the zero payback percentage 100.
  const std::map<int, Shown> expected = {
      {1, Line("CREDITS AVAILABLE $499.99")},
      {2, Line("OVERALL WIN/LOSS $-0.01")},
      {3, Line("BEST JACKPOT $0")},
      {4, Line("TOTAL ROYAL FLUSHES=0 AT 0%")},
      {5, Line("TOTAL 4 OF A KINDS=0 AT 0%")},
      {6, Line("ZERO PAYBACK PERCENTAGE 100%")},
      {7, Line("JACKS OR BETTER W/L $0", kGreen)},
      {8, Line("DOUBLE DOUBLE BONUS W/L $-0.01", kRed)},
      {9, Line("TRIPLE DOUBLE BONUS W/L $0", kGreen)},
  };
  EXPECT_EQ(RotateThroughTheMenu(s), expected);
}

// The strings fakemoney and stats are the bodies of the save file's sections of those names. A
// non-empty one must end in a newline, since the next header is appended straight after fakemoney.
struct EditedFileCase {
  const char* what;
  const char* fakemoney;
  const char* stats;
  std::map<int, Shown> expected;
};

TEST(StatisticsMenuTest, EditedSaveFiles) {
  // The files hold counts but no percentages, so those shown must have been worked out by the
  // game: 2 royals in 300 hands give 0.67% and 150 goose eggs give 50%. Keys left out, such as
  // overall in the second case, show as 0.
  const EditedFileCase cases[] = {
      {"losses and a zero",
       "credit = 87.5\noverall = -12.5\nbestwin = 1000\nspins = 300\nroyals = 2\n"
       "fourofakinds = 0\ngooseeggs = 150\n",
       "jacksorbetter = -12.5\ndoubledoublebonus = 0\ntripledoublebonus = 0.25\n",
       {
           {1, Line("CREDITS AVAILABLE $87.50")},
           {2, Line("OVERALL WIN/LOSS $-12.50")},
           {3, Line("BEST JACKPOT $1000")},
           {4, Line("TOTAL ROYAL FLUSHES=2 AT 0.67%")},
           {5, Line("TOTAL 4 OF A KINDS=0 AT 0%")},
           {6, Line("ZERO PAYBACK PERCENTAGE 50%")},
           {7, Line("JACKS OR BETTER W/L $-12.50", kRed)},
           {8, Line("DOUBLE DOUBLE BONUS W/L $0", kGreen)},
           {9, Line("TRIPLE DOUBLE BONUS W/L $0.25", kGreen)},
       }},
      {"counts without a single hand dealt",
       "credit = 500\nspins = 0\nroyals = 1\nfourofakinds = 4\ngooseeggs = 9\n",
       "",
       {
           {1, Line("CREDITS AVAILABLE $500")},
           {2, Line("OVERALL WIN/LOSS $0")},
           {3, Line("BEST JACKPOT $0")},
           {4, Line("TOTAL ROYAL FLUSHES=1 AT 0%")},
           {5, Line("TOTAL 4 OF A KINDS=4 AT 0%")},
           {6, Line("ZERO PAYBACK PERCENTAGE 0%")},
           {7, Line("JACKS OR BETTER W/L $0", kGreen)},
           {8, Line("DOUBLE DOUBLE BONUS W/L $0", kGreen)},
           {9, Line("TRIPLE DOUBLE BONUS W/L $0", kGreen)},
       }},
  };
  for (const EditedFileCase& c : cases) {
    // Declared ahead of the run so that it is destroyed after it, since the game may still use the
    // save file until then.
    testing_save::TempFolder folder;
    const auto path = folder / "savedata.ini";
    testing_save::WriteFile(path, std::string("[prefs]\nfirstlaunch = 3\n[fakemoney]\n") +
                                      c.fakemoney + "[stats]\n" + c.stats);
    DriveSteps s;
    s.Run("save " + path.string() + "\nstart\n");
    EXPECT_EQ(RotateThroughTheMenu(s), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace velmora
