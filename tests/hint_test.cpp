// The Hint button on the table: when it answers, what it marks, and what takes the marks away.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "art/fonts.h"
#include "drive_fixture.h"
#include "screen_texts.h"

namespace velmora {
namespace {

bool Has(const std::string& listing, const std::string& what) {
  return listing.find(what) != std::string::npos;
}

// Opens the table, waits for the hint's tables, sets the bet, and deals the given cards.
void Deal(DriveSteps& steps, const std::string& cards, const std::string& bet = "") {
  steps.Run("start\ntap PokerJOB\nframes 1\nframes 200\n" + bet + "cards " + cards +
            "\ntap DealSpin\nuntil stopped = 6\nframes 1\nsounds\n");
}

// The hint marks on the table, by name.
std::string Marks(DriveSteps& steps) {
  std::string marks;
  std::istringstream in(steps.Run("objects\n"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("HintMark", 0) == 0) marks += line.substr(0, 9) + " ";
  return marks;
}

TEST(Hint, MarksTheBestHoldAndSaysWhatItIsWorth) {
  constexpr const char* kBetMax = "tap BetMax\nframes 1\n";
  constexpr const char* kFiveALine =
      "tap BetPerLine\ntap BetPerLine\ntap BetPerLine\ntap BetPerLine\nframes 1\n";
  const struct {
    const char* cards;
    const char* bet;
    const char* marks;
    const char* advice;
  } cases[] = {
      // A dealt royal flush: hold all five, worth the royal's 250 at one credit.
      {"9 10 11 12 13", "", "HintMark1 HintMark2 HintMark3 HintMark4 HintMark5 ",
       "\"BEST HOLD: AVERAGE 250 CREDITS, STAKE 1\""},
      // Four to a royal beats the pair of jacks that comes with it: of the 47 cards one makes
      // the royal (250), one a straight flush (50), seven a flush, six a straight and eight
      // a high pair, 374 credits in all.
      {"9 10 11 12 23", "", "HintMark1 HintMark2 HintMark3 HintMark4 ",
       "\"BEST HOLD: AVERAGE 7.96 CREDITS, STAKE 1\""},
      // Two, three, four, seven and a king: the lone king beats the broken straight draw.
      {"1 15 29 6 51", "", "HintMark5 ", "AVERAGE "},
      // Four sevens and a king: the king can change nothing, so it stays.
      {"6 19 32 45 12", "", "HintMark1 HintMark2 HintMark3 HintMark4 HintMark5 ",
       "AVERAGE 25 CREDITS"},
      // On three lines at bet 10 the ace alone pays most on this hand, 7.10 credits, but the
      // ace to five straight draw earns sevenfold multipliers on the lines it fills: 6.06 now
      // and 8.54 later beat the ace's 7.10 and 7.11.
      {"42 13 28 48 43", kBetMax, "HintMark1 HintMark2 HintMark3 HintMark5 ",
       "\"BEST HOLD: AVERAGE 6.06 NOW + 8.54 FROM MULTIPLIERS, STAKE 30\""},
      // At 5 a line only a royal flush earns a multiplier: the jacks cannot make one, so
      // nothing is said of multipliers. Five jacks' worth of pay on a stake of five.
      {"10 23 31 45 2", kFiveALine, "HintMark1 HintMark2 ",
       "\"BEST HOLD: AVERAGE 7.68 CREDITS, STAKE 5\""},
      // Dealt a royal flush at bet 10, each line pays 4000 and earns a double for the next hand.
      {"9 10 11 12 13", kBetMax, "HintMark1 HintMark2 HintMark3 HintMark4 HintMark5 ",
       "\"BEST HOLD: AVERAGE 12000 NOW + "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    DriveSteps steps;
    Deal(steps, c.cards, c.bet);
    const std::string before = steps.Run("print z6 z7 z8 z9 z10\n");
    steps.Run("tap Hint\nframes 1\n");
    EXPECT_EQ(Marks(steps), c.marks);
    const std::string texts = steps.Run("texts\n");
    EXPECT_TRUE(Has(texts, c.advice)) << texts;
    EXPECT_EQ(steps.Run("print z6 z7 z8 z9 z10\n"), before) << "the hint holds no card";
    EXPECT_EQ(steps.Run("sounds\n"), "play MenuSelect\n");
    EXPECT_TRUE(steps.ok()) << steps.errors();
  }
}

// Asked again, the hint ranks every hold: the best five and the player's own, each with both
// figures; a third tap, a hold tap or the draw puts the ranking away.
TEST(Hint, ASecondTapRanksEveryHoldWithThePlayersOwnAndATapMorePutsItAway) {
  DriveSteps steps;
  Deal(steps, "42 13 28 48 43", "tap BetMax\nframes 1\ntap 480 300\nframes 1\n");
  steps.Run("tap AllCards10\nframes 1\nsounds\ntap Hint\nframes 1\ntap Hint\nframes 1\n");
  EXPECT_EQ(steps.Run("sounds\n"), "play MenuSelect\nplay MenuSelect\n");
  const std::string texts = steps.Run("texts\n");
  for (const char* shown :
       {"\"EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 30\"", "\"MULTIPLIERS\"", "\"6.06\"",
        "\"8.54\"", "\"14.60\"", "\"DRAW FIVE\"", "\"12\"", "\"BLUE: YOUR HOLD   TAP HINT"})
    EXPECT_TRUE(Has(texts, shown)) << shown << "\n" << texts;
  EXPECT_EQ(Marks(steps), "HintMark1 HintMark2 HintMark3 HintMark5 ") << "the marks stay";
  steps.Run("tap Hint\nframes 1\n");
  EXPECT_FALSE(Has(steps.Run("texts\n"), "EVERY HOLD")) << "a third tap puts it away";
  EXPECT_TRUE(Has(steps.Run("texts\n"), "BEST HOLD: ")) << "the advice itself stays";
  steps.Run("tap Hint\nframes 1\ntap AllCards6\nframes 1\n");
  EXPECT_FALSE(Has(steps.Run("texts\n"), "EVERY HOLD")) << "a hold tap puts it away";
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

// The ranking stands over the upper lines, so that line 1 and the hint's marks on it stay in
// sight: on a phone held upright over the stacked lines 3 and 2, inside the column, its
// heading in two lines; everywhere in lettering of at least 11 CSS pixels.
TEST(Hint, TheRankingStandsWhereAPhoneEitherWayCanReadIt) {
  const struct {
    const char* view;
    const char* heading;
  } cases[] = {
      {"view 390 844 47 0 34 0\n", "EVERY HOLD, BEST FIRST"},
      {"view 360 800 24 0 0 0\n", "EVERY HOLD, BEST FIRST"},
      {"view 844 390\n", "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 30"},
      {"view 960 640\n", "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    DriveSteps steps;
    steps.Run(c.view);
    Deal(steps, "42 13 28 48 43", "tap BetMax\nframes 1\ntap 480 300\nframes 1\n");
    steps.Run("tap Hint\nframes 1\ntap Hint\nframes 1\n");
    const View& v = testing_screens::TheEngine(steps).view();
    // Line 1's first card, in the view's own pixels.
    double lineOneTop = 0;
    std::istringstream boxes(steps.Run("boxes\n"));
    for (std::string name; boxes >> name;) {
      double left, top, right, bottom;
      boxes >> left >> top >> right >> bottom;
      if (name == "AllCards6") lineOneTop = v.ToScreen(left, top).y;
    }
    std::istringstream fonts(steps.Run("fonts\n"));
    double css[kFontCount] = {};
    for (int font; fonts >> font;) fonts >> css[font];
    bool inRanking = false, found = false;
    for (const testing_screens::Shown& t : testing_screens::Texts(steps)) {
      if (t.text == c.heading) inRanking = found = true;
      if (!inRanking) continue;
      // The lettering is drawn textScale times its size, about its middle.
      const Box capitals = testing_screens::TextBox(t.font, t.x, t.y, t.text);
      const double half = (capitals.right - capitals.left) / 2 * v.textScale;
      const Box box{t.x - half, capitals.top, t.x + half,
                    capitals.top + (capitals.bottom - capitals.top) * v.textScale};
      EXPECT_LT(box.bottom, lineOneTop) << t;
      EXPECT_GE(box.left, v.safe.left) << t;
      EXPECT_LE(box.right, v.safe.right) << t;
      EXPECT_GE(css[t.font], 11) << t;
      if (t.text.rfind("BLUE: YOUR HOLD", 0) == 0) inRanking = false;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(steps.ok()) << steps.errors();
  }
}

TEST(Hint, AHoldTapOrTheDrawTakesTheMarksAway) {
  for (const char* action : {"tap AllCards7\n", "tap DealSpin\n"}) {
    DriveSteps steps;
    Deal(steps, "9 10 11 12 23");
    steps.Run("tap Hint\nframes 1\n");
    ASSERT_NE(Marks(steps), "");
    steps.Run(std::string(action) + "frames 1\n");
    EXPECT_EQ(Marks(steps), "") << action;
    EXPECT_FALSE(Has(steps.Run("texts\n"), "BEST HOLD")) << action;
  }
}

TEST(Hint, IsRefusedSilentlyOutsideTheHoldPhaseAndUntilItsTablesAreReady) {
  // Before the tables are ready, even while holding.
  DriveSteps steps;
  steps.Run(
      "start\ntap PokerJOB\nframes 1\ncards 9 10 11 12 23\ntap DealSpin\nuntil stopped = 6\n"
      "frames 1\nsounds\ntap Hint\nframes 1\n");
  EXPECT_EQ(Marks(steps), "");
  EXPECT_EQ(steps.Run("sounds\n"), "");

  DriveSteps later;
  later.Run("start\ntap PokerJOB\nframes 200\nsounds\ntap Hint\nframes 1\n");  // no hand yet
  later.Run(
      "cards 9 10 11 12 23\ntap DealSpin\nframes 2\nsounds\ntap Hint\nframes 1\n");  // dealing
  later.Run("until stopped = 6\nframes 1\ntap DealSpin\nframes 1\nsounds\ntap Hint\nframes 1\n");
  EXPECT_EQ(later.Run("sounds\n"), "") << "refused taps are silent";
  EXPECT_FALSE(Has(later.Run("objects\n"), "HintMark"));
  EXPECT_TRUE(steps.ok() && later.ok()) << steps.errors() << later.errors();
}

TEST(Hint, IsSuspendedWithTheTableUnderThePayTable) {
  // The pay table opens between hands; a DEAL while it rises starts the hand, and once it
  // stands at the top the hint is suspended with everything else.
  // Both taps land in one frame, before the rising board covers the DEAL button.
  DriveSteps steps;
  steps.Run(
      "start\ntap PokerJOB\nframes 200\ncards 9 10 11 12 23\ntap Paytable\ntap DealSpin\n"
      "frames 20\n");
  const std::string objects = steps.Run("objects\n");
  EXPECT_TRUE(Has(objects, "Hint 322 588 1 0 suspended")) << objects;
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

}  // namespace
}  // namespace velmora
