// The trainer: off, every hand plays as it always has, frame for frame, while its hold is
// weighed for the record; on, a hold worth visibly less than the best holds the first DRAW
// back with one line and the best hold marked, and the second DRAW draws.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/hold_values.h"
#include "save_fakes.h"
#include "screen_texts.h"
#include "state/money.h"

namespace velmora {
namespace {

using testing_save::ParseIni;
using testing_save::TempFolder;
using testing_screens::Drawn;
using testing_screens::State;
using testing_screens::TheEngine;

// A royal flush in spades dealt to line 1 (ten to ace of the first suit block); the draws
// come from the generator.
constexpr const char* kRoyal = "cards 9 10 11 12 13\n";
// A pair of jacks with a six, a seven and a three: holding the jacks is best.
constexpr const char* kJacks = "cards 10 23 31 45 2\n";

// Taps on line 1's places, each holding the card or letting it go again.
std::string Hold(std::initializer_list<int> places) {
  std::string script;
  for (int k : places) script += "tap AllCards" + std::to_string(5 + k) + "\n";
  return script + "frames 1\n";
}

// The table after its tables are ready, with the trainer on or off.
std::string Opening(bool trainer) {
  return std::string("start\nframes 1\n") + (trainer ? "tap TrainerSwitch\nframes 1\n" : "") +
         "tap PokerJOB\nframes 200\n";
}

// Everything a frame shows and plays, and every field, as text.
std::string FrameText(DriveSteps& s) {
  return s.Run("texts\nobjects\nsounds\n") +
         s.Run(
             "print credit win tempwin stopped ispicking spin gameover drawwin1 z1 z2 z3 z4 "
             "z5 z16 z17 z18 z19 z20\n");
}

// The worked hands: held as dealt, held badly, drawn to nothing, at one and three lines.
const std::vector<std::string> kWorkedHands = {
    std::string(kRoyal) + "tap DealSpin\nuntil stopped = 6\n" + Hold({1, 2, 3, 4, 5}),
    std::string(kRoyal) + "tap DealSpin\nuntil stopped = 6\n" + Hold({}),
    std::string(kJacks) + "tap DealSpin\nuntil stopped = 6\n" + Hold({1, 2}),
    "tap BetMax\nframes 1\n" + std::string(kJacks) + "tap DealSpin\nuntil stopped = 6\n" +
        Hold({3, 4}),
};

// Weighing a hold is all the trainer does while it is off: the same hands played where no
// hold can be weighed (the tables taken away) show and play the same in every frame.
TEST(TrainerTest, OffEveryHandPlaysFrameForFrameAsWithoutIt) {
  DriveSteps weighed, unweighed;
  weighed.Run(Opening(false));
  unweighed.Run(Opening(false));
  State(unweighed).holdTables[1] = std::make_shared<CompletionTables>();
  for (const std::string& hand : kWorkedHands) {
    weighed.Run(hand + "tap DealSpin\n");
    unweighed.Run(hand + "tap DealSpin\n");
    for (int frame = 0; frame < 400; ++frame) {
      ASSERT_EQ(FrameText(weighed), FrameText(unweighed)) << "frame " << frame << " of\n" << hand;
      weighed.Run("frames 1\n");
      unweighed.Run("frames 1\n");
    }
  }
  EXPECT_EQ(State(weighed).record.judged, 4);
  EXPECT_EQ(State(unweighed).record.judged, 0);
  EXPECT_EQ(State(weighed).record.besthold, 2)
      << "the royal flush thrown away and the 6-7 were not";
  EXPECT_TRUE(weighed.ok() && unweighed.ok()) << weighed.errors() << unweighed.errors();
}

// The credits the royal flush's best hold is worth more than drawing five, by the rules'
// own weighing of the dealt hand.
double RoyalGivenUp() {
  CompletionTables tables;
  tables.Prepare(1);
  tables.PrepareAll();
  const DealtHand royal = {9, 10, 11, 12, 13};
  const int one_line[] = {1};
  const HoldValues values = EvaluateHolds(tables, royal, 1, one_line);
  return values.BestValue() - values.value[0];
}

TEST(TrainerTest, OnAWorseHoldHoldsTheFirstDrawBackAndTheSecondDraws) {
  DriveSteps s;
  s.Run(Opening(true) + kRoyal + "tap DealSpin\nuntil stopped = 6\nframes 3\nsounds\n");
  ASSERT_EQ(s.Field("trainer"), "1");
  // The one line of advice, in its two rows.
  const std::string advice =
      "BEST HOLD IS WORTH " + NumberText(RoyalGivenUp()) + " CREDITS MORE \u2014";
  ASSERT_FALSE(Drawn(s, "DRAW AGAIN TO KEEP YOURS"));

  EXPECT_EQ(s.Run("tap DealSpin\nframes 1\nsounds\n"), "") << "held back in silence";
  EXPECT_EQ(s.Field("stopped"), "6");
  EXPECT_EQ(s.Field("z1"), "9") << "no card has gone";
  EXPECT_TRUE(Drawn(s, advice));
  EXPECT_TRUE(Drawn(s, "DRAW AGAIN TO KEEP YOURS"));
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(TheEngine(s).Find("TrainerMark" + std::to_string(k)), nullptr) << k;
  s.Run("frames 30\n");
  EXPECT_EQ(s.Field("stopped"), "6") << "the advice waits for the player";
  EXPECT_TRUE(Drawn(s, advice));

  EXPECT_EQ(s.Run("tap DealSpin\nframes 1\nsounds\n"), "play MenuSelect\n");
  EXPECT_EQ(s.Field("stopped"), "7") << "the second press draws with the player's hold";
  EXPECT_FALSE(Drawn(s, advice));
  EXPECT_EQ(TheEngine(s).Find("TrainerMark1"), nullptr);
  s.Run("until ispicking = 0\n");
  const PlayerRecord& r = State(s).record;
  EXPECT_EQ(r.judged, 1);
  EXPECT_EQ(r.besthold, 0);
  EXPECT_DOUBLE_EQ(r.givenup, RoyalGivenUp());
  EXPECT_TRUE(s.ok()) << s.errors();
}

// Where drawing five is best nothing can be marked, so the advice names it as the hint does;
// while it stands the hold prompt gives way to it.
TEST(TrainerTest, NamesDrawingFiveAndHidesTheHoldPromptWhileItsAdviceStands) {
  DriveSteps s;
  s.Run(
      "start\nframes 1\ntap TrainerSwitch\nframes 1\ntap PokerDDBP\nframes 200\n"
      "tap BetPerLine\ntap BetPerLine\ntap BetPerLine\nframes 1\n"
      "cards 19 34 46 1 29\ntap DealSpin\nuntil stopped = 6\nframes 3\n" +
      Hold({1, 2, 5}));
  ASSERT_EQ(s.Field("bpl"), "4");
  EXPECT_TRUE(Drawn(s, "SELECT CARDS TO HOLD"));
  s.Run("tap DealSpin\nframes 1\n");
  ASSERT_EQ(s.Field("stopped"), "6");
  EXPECT_TRUE(Drawn(s, "DRAW FIVE IS WORTH 1 CREDIT MORE \u2014"));
  EXPECT_FALSE(Drawn(s, "SELECT CARDS TO HOLD"));
  EXPECT_FALSE(Drawn(s, "THEN PRESS DRAW"));
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(TheEngine(s).Find("TrainerMark" + std::to_string(k)), nullptr) << k;
  // Letting a card go takes the advice away and brings the prompt back.
  s.Run(Hold({5}));
  EXPECT_EQ(TheEngine(s).Find("TrainerAdvice"), nullptr);
  EXPECT_TRUE(Drawn(s, "SELECT CARDS TO HOLD"));
  EXPECT_TRUE(s.ok()) << s.errors();
}

TEST(TrainerTest, OnAChangedHoldIsWeighedAfreshAndTheBestHoldDrawsAtOnce) {
  DriveSteps s;
  s.Run(Opening(true) + kJacks + "tap DealSpin\nuntil stopped = 6\nframes 3\n" + Hold({3}));
  s.Run("tap DealSpin\nframes 1\n");
  ASSERT_NE(TheEngine(s).Find("TrainerAdvice"), nullptr) << "a lone odd card is a poor hold";
  EXPECT_NE(TheEngine(s).Find("TrainerMark1"), nullptr);
  EXPECT_NE(TheEngine(s).Find("TrainerMark2"), nullptr);
  EXPECT_EQ(TheEngine(s).Find("TrainerMark3"), nullptr);
  // Another poor hold (the six and the seven) takes the advice away and earns its own.
  s.Run(Hold({4}));
  EXPECT_EQ(TheEngine(s).Find("TrainerAdvice"), nullptr);
  s.Run("tap DealSpin\nframes 1\n");
  EXPECT_EQ(s.Field("stopped"), "6");
  EXPECT_NE(TheEngine(s).Find("TrainerAdvice"), nullptr);
  // The best hold draws at the first press: the six and seven let go, the jacks held.
  s.Run(Hold({3, 4}) + Hold({1, 2}) + "tap DealSpin\nframes 1\n");
  EXPECT_EQ(s.Field("stopped"), "7");
  EXPECT_EQ(TheEngine(s).Find("TrainerAdvice"), nullptr);
  s.Run("until ispicking = 0\n");
  EXPECT_EQ(State(s).record.judged, 1);
  EXPECT_EQ(State(s).record.besthold, 1);
  EXPECT_TRUE(s.ok()) << s.errors();
}

TEST(TrainerTest, TheSwitchIsOffByDefaultAndItsSettingOutlivesTheRun) {
  TempFolder folder;
  const std::string save = "save " + (folder / "savedata.ini").string() + "\n";
  DriveSteps first;
  first.Run(save + "start\nframes 1\n");
  EXPECT_EQ(first.Field("trainer"), "0");
  EXPECT_EQ(TheEngine(first).Find("TrainerSwitch")->ShownFrame(), 0);
  EXPECT_EQ(first.Run("sounds\ntap TrainerSwitch\nframes 1\nsounds\n"), "play MenuSelect\n");
  EXPECT_EQ(TheEngine(first).Find("TrainerSwitch")->ShownFrame(), 1);
  EXPECT_EQ(ParseIni(first.Run("file\n"))["record"]["trainer"], "1");

  DriveSteps second;
  second.Run(save + "start\nframes 1\n");
  EXPECT_EQ(second.Field("trainer"), "1");
  second.Run("tap TrainerSwitch\nframes 1\n");
  EXPECT_EQ(ParseIni(second.Run("file\n"))["record"]["trainer"], "0");
  EXPECT_TRUE(first.ok() && second.ok()) << first.errors() << second.errors();
}

// Before the hint's tables are ready no hold can be weighed: the draw goes on at once and
// the hand counts in no strategy figure.
TEST(TrainerTest, ADrawBeforeTheTablesAreReadyIsNeitherHeldBackNorWeighed) {
  DriveSteps s;
  s.Run("start\nframes 1\ntap TrainerSwitch\nframes 1\ntap PokerJOB\nframes 2\n" +
        std::string(kRoyal) + "tap DealSpin\nuntil stopped = 6\ntap DealSpin\nframes 1\n");
  EXPECT_EQ(s.Field("stopped"), "7");
  s.Run("until ispicking = 0\n");
  EXPECT_EQ(State(s).record.judged, 0);
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
