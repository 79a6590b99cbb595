// The price of 10 a line, told on the table the first time the bet per line reaches it, once
// for good; a tap or the next deal closes it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
