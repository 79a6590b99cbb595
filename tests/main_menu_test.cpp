#include <gtest/gtest.h>

#include <string>

#include "art/fonts.h"
#include "save_fakes.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using testing_screens::Shown;
using testing_screens::Texts;

Shown Title(Colour colour) {
  return {480, 310, kFontTitle, colour, "VELMORA VIDEO POKER"};
}

// After game start the menu's first frame flips the title to yellow and shows text 1; the
// title holds each colour half a second and the statistics line each text five seconds.
TEST(MainMenuTest, FirstMenuRotatesTitleAndStatistics) {
  struct Step {
    int frame;
    Colour title;
    std::string line;
  };
  const Step steps[] = {
      {1, kYellow, "CREDITS AVAILABLE $500"},  {30, kYellow, "CREDITS AVAILABLE $500"},
      {31, kAzure, "CREDITS AVAILABLE $500"},  {60, kAzure, "CREDITS AVAILABLE $500"},
      {61, kYellow, "CREDITS AVAILABLE $500"}, {300, kAzure, "CREDITS AVAILABLE $500"},
      {301, kYellow, "OVERALL WIN/LOSS $0"},
  };
  DriveSteps s;
  s.Run("start\n");
  int frame = 0;
  for (const Step& step : steps) {
    s.Run("frames " + std::to_string(step.frame - frame) + "\n");
    frame = step.frame;
    const std::vector<Shown> expected = {Title(step.title),
                                         {480, 345, kFontReadout, kWhite, step.line}};
    EXPECT_EQ(Texts(s), expected) << "frame " << frame;
  }
  EXPECT_TRUE(s.ok()) << s.errors();
}

// Percentages are worked out every frame the menu is drawn, whether or not a text is shown.
TEST(MainMenuTest, NoStatisticsLineWhileNoTextIsChosen) {
  DriveSteps s;
  s.Run("start\nframes 1\n");
  GlobalState& g = testing_screens::State(s);
  g.statsflashing = 0;
  g.royals = 1;
  g.spins = 4;
  s.Run("frames 1\n");
  EXPECT_EQ(Texts(s), std::vector<Shown>{Title(kYellow)});
  EXPECT_EQ(g.royalspercent, 25);
}

// The rotation goes on from the text shown last before the table was opened.
TEST(MainMenuTest, BackFromTheTableShowsTheNextText) {
  struct Case {
    int shownLast;
    int shownNext;
  };
  for (const Case c : {Case{4, 5}, Case{9, 1}}) {
    DriveSteps s;
    s.Run("start\nframes " + std::to_string(1 + 300 * (c.shownLast - 1)) + "\n");
    ASSERT_EQ(s.Field("statsflashing"), std::to_string(c.shownLast));
    s.Run("tap PokerJOB\nframes 2\nback\nframes 1\n");
    ASSERT_EQ(testing_screens::ScreenName(s), "MainMenu") << s.errors();
    s.Run("frames 1\n");
    EXPECT_EQ(s.Field("statsflashing"), std::to_string(c.shownNext));
    ASSERT_EQ(testing_screens::TextsAt(s, 345).size(), 1u);
    EXPECT_EQ(testing_screens::TextsAt(s, 345).front().text.substr(0, 8),
              std::string(c.shownNext == 5 ? "TOTAL 4 " : "CREDITS "));
    EXPECT_TRUE(s.ok()) << s.errors();
  }
}

TEST(MainMenuTest, TheChosenGameTypeIsNotSaved) {
  testing_save::TempFolder folder;
  const std::string save = "save " + (folder / "savedata.ini").string() + "\n";
  {
    DriveSteps s;
    s.Run(save + "start\ntap PokerTDBP\nframes 2\n");
    EXPECT_EQ(s.Field("pokertype"), "3");
    // A whole hand writes its groups; none of them is the game type.
    s.Run("tap DealSpin\nuntil stopped = 6 within 600\ntap DealSpin\nuntil ispicking = 0\n");
    EXPECT_TRUE(s.ok()) << s.errors();
    EXPECT_EQ(testing_save::ParseIni(
                  testing_save::ReadFile(folder / "savedata.ini"))["prefs"]["pokertype"],
              "1");
  }
  DriveSteps again;
  again.Run(save + "start\nframes 1\n");
  EXPECT_EQ(testing_screens::ScreenName(again), "MainMenu");
  EXPECT_EQ(again.Field("pokertype"), "1");
  EXPECT_EQ(again.Print("pokergame")["pokergame"], "JACKS OR BETTER");
}

TEST(MainMenuTest, TheBackKeyDoesNothingOnTheMenu) {
  DriveSteps s;
  s.Run("start\nframes 1\nsounds\nback\nframes 1\n");
  EXPECT_EQ(testing_screens::ScreenName(s), "MainMenu");
  EXPECT_FALSE(s.session().devices()->host.quit);
  EXPECT_EQ(s.Run("sounds\n"), "");
  EXPECT_EQ(s.Run("print statsflashing colorchange\n"), "statsflashing=1\ncolorchange=1\n");
}

}  // namespace
}  // namespace velmora
