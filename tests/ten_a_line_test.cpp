// The price of 10 a line, told on the table the first time the bet per line reaches it, once
// for good; a tap or the next deal closes it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "save_fakes.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using testing_save::ParseIni;
using testing_save::TempFolder;
using testing_screens::Drawn;

constexpr const char* kFirstLine = "10 A LINE PAYS AS 5 A LINE,";

TEST(TenALineNotice, IsToldTheFirstTimeTheBetReachesTenAndClosedByATapOrTheDeal) {
  const struct {
    const char* reach;  // how the bet comes to 10
    const char* close;
  } cases[] = {
      {"tap BetMax\nframes 1\n", "tap 480 300\nframes 1\n"},
      {"tap BetPerLine\ntap BetPerLine\ntap BetPerLine\ntap BetPerLine\nframes 1\n"
       "tap BetPerLine\nframes 1\n",
       "tap DealSpin\nframes 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reach);
    TempFolder folder;
    const std::string save = "save " + (folder / "savedata.ini").string() + "\n";
    DriveSteps s;
    s.Run(save + "start\nframes 1\ntap PokerJOB\nframes 2\n");
    EXPECT_FALSE(Drawn(s, kFirstLine));
    s.Run(c.reach);
    ASSERT_EQ(s.Field("bpl"), "10");
    EXPECT_TRUE(Drawn(s, kFirstLine));
    EXPECT_TRUE(Drawn(s, "THE SUPER TIMES PAY SIGN LIGHTS WHILE THEY COUNT."));
    s.Run("frames 30\n");
    EXPECT_TRUE(Drawn(s, kFirstLine)) << "it waits for the player";
    s.Run(c.close);
    EXPECT_FALSE(Drawn(s, kFirstLine));
    // A bet tap stores nothing: the next hand keeps it as told.
    s.Run("tap DealSpin\nframes 1\n");
    EXPECT_EQ(ParseIni(s.Run("file\n"))["record"]["toldtenaline"], "1");
    EXPECT_TRUE(s.ok()) << s.errors();

    // Told once, it is not told again, in this run or the next.
    DriveSteps next;
    next.Run(save + "start\nframes 1\ntap PokerJOB\nframes 2\ntap BetMax\nframes 1\n");
    EXPECT_FALSE(Drawn(next, kFirstLine));
    EXPECT_TRUE(next.ok()) << next.errors();
  }
}

// Held upright the panel stands over the middle line's cards, inside the column, in narrower
// lines; a tap where it shows closes it, and turning the phone lays it out again.
TEST(TenALineNotice, HeldUprightStandsOverTheMiddleLineAndTurnsWithThePhone) {
  DriveSteps s;
  s.Run("view 390 844 47 0 34 0\nstart\nframes 1\ntap PokerJOB\nframes 2\ntap BetMax\nframes 1\n");
  const View& v = testing_screens::TheEngine(s).view();
  ASSERT_TRUE(v.Cut());
  // Between the cards of lines 3 and 1 as they show, in the view's own pixels.
  double line3 = 0, line1 = 0;
  std::istringstream boxes(s.Run("boxes\n"));
  for (std::string name; boxes >> name;) {
    double left, top, right, bottom;
    boxes >> left >> top >> right >> bottom;
    if (name == "AllCards11") line3 = v.ToScreen(right, bottom).y;
    if (name == "AllCards6") line1 = v.ToScreen(left, top).y;
  }
  int lines = 0;
  for (const testing_screens::Shown& t : testing_screens::Texts(s)) {
    if (t.text.find("A LINE") == std::string::npos &&
        t.text.find("TIMES PAY") == std::string::npos && t.text != "TAP TO CLOSE")
      continue;
    ++lines;
    const Box box = testing_screens::TextBox(t.font, t.x, t.y, t.text);
    EXPECT_GE(box.left, v.safe.left) << t;
    EXPECT_LE(box.right, v.safe.right) << t;
    EXPECT_GT(box.top, line3) << t;
    EXPECT_LT(box.bottom, line1) << t;
  }
  EXPECT_GE(lines, 4);
  s.Run("view 844 390\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "THE SUPER TIMES PAY SIGN LIGHTS WHILE THEY COUNT.")) << "laid out again";
  s.Run("view 390 844\nframes 1\ntap TenALineNotice\nframes 1\n");
  EXPECT_FALSE(Drawn(s, kFirstLine)) << "closed by a tap where it shows";
  EXPECT_EQ(s.Field("ispicking"), "0");
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
