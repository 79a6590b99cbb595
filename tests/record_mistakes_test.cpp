// MY RECORD's page of mistakes, from play at the table: a poor hold is logged with its deal,
// kept in the save file for the next run, and shown one at a time, newest first.
#include "screens/record_mistakes.h"

#include <gtest/gtest.h>

#include <string>

#include "save_fakes.h"
#include "screen_texts.h"
#include "state/money.h"

namespace velmora {
namespace {

using testing_save::ParseIni;
using testing_save::TempFolder;
using testing_screens::Drawn;
using testing_screens::State;

// A hand dealt and drawn with a hold, the table's tables ready.
std::string Hand(const std::string& cards, const std::string& holds) {
  return "cards " + cards + "\ntap DealSpin\nuntil stopped = 6\nframes 3\n" + holds +
         "frames 1\ntap DealSpin\nuntil ispicking = 0\nframes 1\n";
}

std::string ToMistakes() {
  return "back\nframes 2\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\ntap PageNext\n"
         "frames 1\ntap PageNext\nframes 1\n";
}

TEST(RecordMistakes, APoorHoldIsLoggedKeptForTheNextRunAndShownNewestFirst) {
  TempFolder folder;
  const std::string save = "save " + (folder / "savedata.ini").string() + "\n";
  DriveSteps s;
  s.Run(save + "start\nframes 1\ntap PokerJOB\nframes 200\n");
  // A royal flush thrown away, then the ace kept with the suited queen and king (8.9% of the
  // stake given up), then a pair of jacks held right.
  s.Run(Hand("9 10 11 12 13", ""));
  s.Run(Hand("11 12 26 5 33", "tap AllCards6\ntap AllCards7\ntap AllCards8\n"));
  s.Run(Hand("10 23 31 45 2", "tap AllCards6\ntap AllCards7\n"));
  const MistakeLog& log = State(s).record.mistakes;
  ASSERT_EQ(log.Kept(), 2) << "the best hold is no mistake";
  const Mistake& royal = log.Newest(1);
  EXPECT_EQ(royal.dealt, (std::array<int, 5>{9, 10, 11, 12, 13}));
  EXPECT_EQ(royal.hold, 0);
  EXPECT_EQ(royal.best, 31);
  EXPECT_EQ(royal.pokertype, 1);
  EXPECT_EQ(royal.bpl, 1);
  EXPECT_EQ(royal.lines, 1);
  EXPECT_TRUE(royal.Major());
  const Mistake& near = log.Newest(0);
  EXPECT_EQ(near.hold, 0b00111);
  EXPECT_NEAR(near.cost, 0.089, 0.0005);
  EXPECT_FALSE(near.Major()) << "under a tenth of the stake";
  EXPECT_EQ(ParseIni(s.Run("file\n"))["record"]["mistakes"], "2");

  s.Run(ToMistakes());
  EXPECT_TRUE(Drawn(s, "MISTAKE 1 OF 2, NEWEST FIRST"));
  EXPECT_TRUE(
      Drawn(s, "COST " + NumberText(near.cost) + " CREDITS ON AVERAGE, " + MistakeGrade(near)));
  EXPECT_NE(MistakeGrade(near).find("MINOR"), std::string::npos);
  s.Run("tap MistakeOlder\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "MISTAKE 2 OF 2, NEWEST FIRST"));
  EXPECT_TRUE(Drawn(s, "YOU DREW FIVE     BEST: THE BEST HOLD"));
  EXPECT_NE(MistakeGrade(royal).find("MAJOR"), std::string::npos);
  s.Run("tap MistakeOlder\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "MISTAKE 1 OF 2, NEWEST FIRST")) << "past the oldest, the newest again";
  EXPECT_TRUE(s.ok()) << s.errors();

  DriveSteps next;
  next.Run(save +
           "start\nframes 1\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\n"
           "tap PageNext\nframes 1\ntap PageNext\nframes 1\n");
  EXPECT_EQ(State(next).record.mistakes.Kept(), 2);
  EXPECT_TRUE(Drawn(next, "MISTAKE 1 OF 2, NEWEST FIRST"));
  EXPECT_TRUE(next.ok()) << next.errors();
}

TEST(RecordMistakes, WithNoneThePageSaysSoAndOffersNoButton) {
  DriveSteps s;
  s.Run(
      "start\nframes 1\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\ntap PageNext\n"
      "frames 1\ntap PageNext\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "NO MISTAKE LOGGED YET"));
  EXPECT_FALSE(testing_screens::TheEngine(s).Find("MistakeOlder")->takesTaps);
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
