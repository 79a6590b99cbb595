// Advice on any hand: the player picks five cards and the play, and sees the holds ranked as
// the hint ranks them at the table.
#include <gtest/gtest.h>

#include <string>

#include "screen_texts.h"

namespace velmora {
namespace {

using testing_screens::Drawn;
using testing_screens::TheEngine;

// Places 1..5 set to the cards given, by tapping each place and then its card.
std::string Pick(const int (&cards)[5]) {
  std::string script;
  for (int k = 0; k < 5; ++k)
    script += "tap AdviceSlot" + std::to_string(k + 1) + "\nframes 1\ntap AdvicePick" +
              std::to_string(cards[k]) + "\nframes 1\n";
  return script;
}

std::string ScreenName(DriveSteps& s) {
  return std::string(TheEngine(s).screen()->name);
}

TEST(HoldAdvice, RanksThePickedHandAtThePickedPlayAsTheHintDoes) {
  DriveSteps s;
  s.Run("start\nframes 1\ntap MenuRecord\nframes 2\ntap AdviceOpen\nframes 2\n");
  ASSERT_EQ(ScreenName(s), "HoldAdvice");
  EXPECT_TRUE(Drawn(s, "JACKS OR BETTER"));
  EXPECT_TRUE(Drawn(s, "BET 1"));
  EXPECT_TRUE(Drawn(s, "LINE 1 1X"));
  EXPECT_FALSE(Drawn(s, "LINE 2 1X")) << "one line carries one multiplier";
  s.Run("frames 120\n");
  // The hint's own example: on three lines at 10 with nothing carried, the ace to five draw
  // holding 4, A, 3 and 5 is worth 6.06 now and 8.54 later.
  s.Run(
      "tap AdviceBet\ntap AdviceBet\ntap AdviceBet\ntap AdviceBet\ntap AdviceBet\nframes 1\n"
      "tap AdviceLines\ntap AdviceLines\nframes 1\n" +
      Pick({42, 13, 28, 48, 43}) + "tap AdviceRank\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 30"));
  EXPECT_TRUE(Drawn(s, "6.06"));
  EXPECT_TRUE(Drawn(s, "8.54"));
  EXPECT_TRUE(Drawn(s, "14.60"));
  EXPECT_TRUE(Drawn(s, "6")) << "six holds ranked";

  // Back to picking: a royal flush at one credit on one line, a card already held refused.
  s.Run("tap AdviceRank\nframes 1\ntap AdviceBet\nframes 1\ntap AdviceLines\nframes 1\n" +
        Pick({9, 10, 11, 12, 13}) + "tap AdviceSlot1\nframes 1\ntap AdvicePick13\nframes 1\n" +
        "tap AdviceRank\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 1"));
  EXPECT_TRUE(Drawn(s, "250"));
  EXPECT_FALSE(Drawn(s, "MULTIPLIERS")) << "at 1 a line none count";
  s.Run("back\nframes 2\n");
  EXPECT_EQ(ScreenName(s), "MainMenu");
  EXPECT_TRUE(s.ok()) << s.errors();
}

TEST(HoldAdvice, OpensFromMyRecordAndFromTheHintsPageOfHowToPlay) {
  DriveSteps s;
  s.Run("start\nframes 1\ntap MenuHelp\nframes 2\n");
  EXPECT_FALSE(TheEngine(s).Find("AdviceOpen")->takesTaps);
  for (int page = 2; page <= 7; ++page) s.Run("tap PageNext\nframes 1\n");
  ASSERT_TRUE(TheEngine(s).Find("AdviceOpen")->takesTaps);
  s.Run("tap AdviceOpen\nframes 2\n");
  EXPECT_EQ(ScreenName(s), "HoldAdvice");
  s.Run(
      "tap AdviceBack\nframes 2\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\n"
      "tap PageNext\nframes 1\n");
  EXPECT_FALSE(TheEngine(s).Find("AdviceOpen")->takesTaps) << "the chart's page has its own";
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
