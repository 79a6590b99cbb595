// Advice on any hand: the player picks five cards and the play, and sees the holds ranked as
// the hint ranks them at the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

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

constexpr const char* kSuitTabs[] = {"AdviceClubs", "AdviceDiamonds", "AdviceHearts",
                                     "AdviceSpades"};

// Sets a place to a card as a finger does: where the picker shows one suit at a time and
// not the card's, its tab first.
void PickByHand(DriveSteps& s, int place, int code) {
  s.Run("tap AdviceSlot" + std::to_string(place) + "\nframes 1\n");
  const std::string card = "AdvicePick" + std::to_string(code);
  if (TheEngine(s).Find(card)->GetBox().Empty())
    s.Run(std::string("tap ") + kSuitTabs[(code - 1) / 13] + "\nframes 1\n");
  s.Run("tap " + card + "\nframes 1\n");
}

// The codes of the picker's cards a finger can reach now.
std::vector<int> ShownPicks(DriveSteps& s) {
  std::vector<int> out;
  std::istringstream in(s.Run("boxes\n"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("AdvicePick", 0) == 0) out.push_back(std::stoi(line.substr(10)));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> Suit(int suit) {
  std::vector<int> out;
  for (int code = suit * 13 + 1; code <= suit * 13 + 13; ++code) out.push_back(code);
  return out;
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

// Whatever the phone and however the picker stands, the same cards and play get the same
// holds, figures and order.
TEST(HoldAdvice, TheSameCardsGetTheSameRankingInEveryView) {
  constexpr const char* kViews[] = {"view 960 640",           "view 844 390",
                                    "view 390 844 47 0 34 0", "view 375 667 20 0 0 0",
                                    "view 360 800 24 0 0 0",  "view 430 932"};
  // Four twos and an ace, a tab before most picks where one suit shows; J Q K of hearts, a
  // three and a king: three to a royal.
  constexpr int kHands[][5] = {{1, 14, 27, 40, 26}, {36, 37, 38, 2, 51}};
  for (const auto& cards : kHands) {
    std::vector<std::string> first;
    for (const char* view : kViews) {
      SCOPED_TRACE(view);
      DriveSteps s;
      s.Run(std::string(view) + "\nstart\nframes 1\ntap MenuRecord\nframes 2\n" +
            "tap AdviceOpen\nframes 120\ntap AdviceBet\ntap AdviceBet\ntap AdviceBet\n" +
            "tap AdviceBet\ntap AdviceBet\ntap AdviceLines\nframes 1\ntap AdviceMulti2\n" +
            "frames 1\n");
      for (int k = 0; k < 5; ++k) PickByHand(s, k + 1, cards[k]);
      s.Run("tap AdviceRank\nframes 1\n");
      ASSERT_TRUE(Drawn(s, "EVERY HOLD, BEST FIRST") ||
                  Drawn(s, "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE 20"));
      // The ranking's rows, top to bottom and left to right, from its captions ("#" ...) on:
      // above them the settings stand in one row or two, and the heading in one line or two.
      std::vector<std::tuple<double, double, std::string>> drawn;
      for (const testing_screens::Shown& t : testing_screens::Texts(s))
        drawn.emplace_back(t.y, t.x, t.text);
      std::sort(drawn.begin(), drawn.end());
      std::vector<std::string> texts;
      for (const auto& [y, x, text] : drawn)
        if (!texts.empty() || text == "#") texts.push_back(text);
      ASSERT_GT(texts.size(), 6 * 8u);
      if (first.empty())
        first = texts;
      else
        EXPECT_EQ(texts, first);
      EXPECT_TRUE(s.ok()) << s.errors();
    }
  }
}

// On the narrowest phones the picker shows one suit: the tabs turn it, a tapped place turns it
// to its card's suit, a pick keeps it, and turning the phone shows all four and back again.
TEST(HoldAdvice, OnTheNarrowestPhonesThePickerShowsOneSuitAtATime) {
  DriveSteps s;
  s.Run(
      "view 360 800 24 0 0 0\nstart\nframes 1\ntap MenuRecord\nframes 2\n"
      "tap AdviceOpen\nframes 2\n");
  EXPECT_EQ(ShownPicks(s), Suit(3)) << "the first place holds the four of spades";
  s.Run("tap AdviceHearts\nframes 1\n");
  EXPECT_EQ(ShownPicks(s), Suit(2));
  s.Run("tap AdviceSlot2\nframes 1\n");
  EXPECT_EQ(ShownPicks(s), Suit(0)) << "the second place holds the ace of clubs";
  s.Run("tap AdvicePick5\nframes 1\n");
  EXPECT_EQ(ShownPicks(s), Suit(0)) << "the next place chosen, the suit kept";
  s.Run("view 844 390\nframes 1\n");
  EXPECT_EQ(ShownPicks(s).size(), 52u);
  s.Run("view 375 667 20 0 0 0\nframes 1\n");
  EXPECT_EQ(ShownPicks(s), Suit(0));
  s.Run("frames 120\ntap AdviceRank\nframes 1\n");
  EXPECT_TRUE(ShownPicks(s).empty());
  EXPECT_EQ(s.Run("boxes\n").find("AdviceClubs"), std::string::npos) << "no tabs over the ranking";
  s.Run("tap AdviceRank\nframes 1\n");
  EXPECT_EQ(ShownPicks(s), Suit(0));
  EXPECT_TRUE(Drawn(s, "5\u2663")) << "picked into the second place";
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
