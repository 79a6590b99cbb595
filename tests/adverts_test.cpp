// The advert pacing and the interlude, played through whole hands.
#include <gtest/gtest.h>

#include <string>

#include "drive_fixture.h"
#include "game.h"

namespace velmora {
namespace {

// Two, three, four, five, seven of mixed suits: nothing. A pair of jacks: pays.
constexpr const char* kLosingCards = "1 15 29 43 6";
// Card numbers run thirteen to a suit from the two at 1, so 10 and 23 (10 + 13) are the jacks of
// two suits; 1, 15 and 29 are a two, a three and a four.
constexpr const char* kPayingCards = "10 23 1 15 29";

// Deals the given cards, holds all five, draws, and runs to the settlement frame's end.
std::string Hand(const char* cards) {
  // All five cards are held, so the draw replaces nothing and the cards named here alone decide
  // whether the hand pays. The script waits on the value of stopped, 6 for the hold and 12 for the
  // settlement, and so does not depend on how many frames the deal takes.
  return std::string("cards ") + cards +
         "\ntap DealSpin\nuntil stopped = 6\n"
         "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n"
         "tap DealSpin\nuntil stopped = 12\nframes 1\n";
}

// A finished hand, and the second after it in which the pacing counts it.
std::string CountedHand(const char* cards) {
  // At 60 frames a second, 61 frames are the counting second and one frame more. A hand that leads
  // into the interlude must use Hand instead, because its gameover stays 0 until the advert is
  // over.
  return Hand(cards) + "until gameover = 1\nframes 61\n";
}

class Adverts : public testing::Test {
 protected:
  void StartTable(bool adReady) {
    // The closing "ads" empties the record of advert calls, so a test's first reading holds
    // nothing from the start-up.
    steps.Run(std::string("ad-ready ") + (adReady ? "yes" : "no") +
              "\nstart\ntap PokerJOB\nframes 1\nads\n");
  }
  DriveSteps steps;
};

TEST_F(Adverts, TheFirstInterludeComesOnTheTenthSettledHand) {
  StartTable(true);
  for (int hand = 1; hand <= 9; ++hand) {
    steps.Run(CountedHand(kLosingCards));
    const std::string asked = steps.Run("ads\n");
    SCOPED_TRACE("hand " + std::to_string(hand));
    // Each reading of "ads" gives the calls since the last one: the fetch at count 7, nothing at
    // 8, the question at 9. The yes at 9 puts wonahand back to 0 and sets adisready.
    EXPECT_EQ(asked, hand == 7   ? "LoadInterstitial\n"
                     : hand == 9 ? "IsInterstitialLoaded yes\n"
                                 : "");
    EXPECT_EQ(steps.Field("wonahand"), hand == 9 ? "0" : std::to_string(hand));
    EXPECT_EQ(steps.Field("adisready"), hand == 9 ? "1" : "0");
    EXPECT_EQ(steps.Field("ispicking"), "0") << "no interlude before the tenth hand";
  }
  // The tenth pays nothing and leads into the interlude: the hand stays in progress.
  steps.Run(Hand(kLosingCards));
  EXPECT_EQ(steps.Field("ispicking"), "1");
  steps.Run("frames 1\n");
  EXPECT_EQ(steps.Field("adisready"), "0");
  const std::string objects = steps.Run("objects\n");
  EXPECT_NE(objects.find("AdTransparent 0 0"), std::string::npos);
  EXPECT_NE(objects.find("AdContinue 400 370"), std::string::npos);

  // It waits for the tap, however long.
  steps.Run("frames 600\n");
  EXPECT_EQ(steps.Field("ispicking"), "1");
  steps.Run("tap AdContinue\nframes 1\n");
  EXPECT_NE(steps.Run("objects\n").find("AdSpinner 480 320"), std::string::npos);
  // With the frame run after the tap this makes 90 frames and still no call; the next frame shows
  // the advert. The 29 and 1 below pin the half second after it in the same way.
  steps.Run("frames 89\n");
  EXPECT_EQ(steps.Run("ads\n"), "");
  steps.Run("frames 1\n");
  EXPECT_EQ(steps.Run("ads\n"), "ShowInterstitial\n") << "1.5 seconds after the tap";
  steps.Run("frames 29\n");
  EXPECT_EQ(steps.Field("ispicking"), "1");
  steps.Run("frames 1\n");
  EXPECT_EQ(
      steps.Print("ispicking gameover spin"),
      (std::map<std::string, std::string>{{"ispicking", "0"}, {"gameover", "1"}, {"spin", "0"}}))
      << "0.5 seconds after the advert";
  const std::string after = steps.Run("objects\n");
  EXPECT_EQ(after.find("AdTransparent"), std::string::npos);
  EXPECT_EQ(after.find("AdSpinner"), std::string::npos);
  // The hand that led into it was not counted.
  steps.Run("frames 120\n");
  // Two seconds is twice what the pacing needs to count a hand, so a late count would show here.
  EXPECT_EQ(steps.Field("wonahand"), "0");
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

TEST_F(Adverts, AReadyAdvertWaitsForAHandThatPaysNothing) {
  StartTable(true);
  for (int hand = 1; hand <= 9; ++hand) steps.Run(CountedHand(kLosingCards));
  ASSERT_EQ(steps.Field("adisready"), "1");

  // The same single frame after settlement brings up the interlude for the losing hand below, so
  // its absence here is due to the pay and not to looking too early.
  steps.Run(Hand(kPayingCards) + "frames 1\n");
  EXPECT_EQ(steps.Run("objects\n").find("AdTransparent"), std::string::npos);
  steps.Run("until gameover = 1\nframes 120\n");
  EXPECT_EQ(steps.Field("win"), "1") << "the count-up ran";
  EXPECT_EQ(steps.Field("adisready"), "1");
  EXPECT_EQ(steps.Field("wonahand"), "0") << "hands are not counted while an advert waits";

  steps.Run(Hand(kLosingCards) + "frames 1\n");
  EXPECT_NE(steps.Run("objects\n").find("AdTransparent"), std::string::npos);
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

TEST_F(Adverts, NoAdvertLoadedByTheNinthCountStartsTheCountAgain) {
  StartTable(false);
  for (int hand = 1; hand <= 9; ++hand) steps.Run(CountedHand(kLosingCards));
  // The loop never read "ads", so one reading holds both calls, from counts 7 and 9.
  EXPECT_EQ(steps.Run("ads\n"), "LoadInterstitial\nIsInterstitialLoaded no\n");
  EXPECT_EQ(steps.Print("wonahand adisready"),
            (std::map<std::string, std::string>{{"wonahand", "0"}, {"adisready", "0"}}));
  steps.Run(Hand(kLosingCards));
  EXPECT_EQ(steps.Field("ispicking"), "0") << "no interlude";
  // This finishes the hand as CountedHand would, making it count 1 of the new round; the loop
  // therefore goes on from 2 and ends on 7.
  steps.Run("until gameover = 1\nframes 61\n");
  for (int hand = 2; hand <= 7; ++hand) steps.Run(CountedHand(kLosingCards));
  EXPECT_EQ(steps.Run("ads\n"), "LoadInterstitial\n") << "a new fetch at the next seventh count";
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

TEST_F(Adverts, TheSummaryShowsTheSessionAndGoesWhenTheSpinnerComes) {
  StartTable(true);
  for (int hand = 1; hand <= 9; ++hand) steps.Run(CountedHand(kLosingCards));
  steps.Run(Hand(kLosingCards) + "frames 1\n");
  GlobalState& g = steps.session().game()->state;
  // The totals are written straight into the game's state, and the next frame draws from them:
  // 1.25 won of 2.50 wagered is 50 percent.
  g.sessionwagered = 2.5;
  g.sessionmoney = 1.25;
  const std::string texts = steps.Run("frames 1\ntexts\n");
  EXPECT_NE(texts.find("480 230 2 4235519 \"CURRENT SESSION\""), std::string::npos) << texts;
  EXPECT_NE(texts.find("480 280 2 16777215 \"WAGERED: $2.50     WON: $1.25\""), std::string::npos);
  EXPECT_NE(texts.find("480 310 2 65535 \"PAYBACK PERCENTAGE: 50%\""), std::string::npos);
  EXPECT_EQ(steps.Field("sessionpercent"), "50");

  const std::string waiting = steps.Run("tap AdContinue\nframes 1\ntexts\n");
  EXPECT_EQ(waiting.find("CURRENT SESSION"), std::string::npos);
  EXPECT_EQ(waiting.find("WAGERED"), std::string::npos);
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

TEST_F(Adverts, DuringTheInterludeOnlyTheDenominationButtonsAct) {
  StartTable(true);
  for (int hand = 1; hand <= 9; ++hand) steps.Run(CountedHand(kLosingCards));
  // Reading "sounds" here clears what the hand itself played, so the later empty reading speaks
  // for the refused taps alone.
  steps.Run(Hand(kLosingCards) + "frames 1\nsounds\n");
  steps.Run(
      "back\nframes 1\ntap HomeMenu\nframes 1\ntap BetPerLine\nframes 1\ntap DealSpin\nframes 1\n");
  EXPECT_NE(steps.Run("objects\n").find("AdTransparent"), std::string::npos)
      << "still at the table";
  EXPECT_EQ(steps.Field("bpl"), "1");
  EXPECT_EQ(steps.Run("sounds\n"), "") << "refused taps are silent";
  steps.Run("tap Denomination25\nframes 1\n");
  EXPECT_EQ(steps.Field("denom"), "25");
  EXPECT_TRUE(steps.ok()) << steps.errors();
}

TEST_F(Adverts, LeavingTheTableKeepsThePacing) {
  StartTable(true);
  for (int hand = 1; hand <= 9; ++hand) steps.Run(CountedHand(kLosingCards));
  // The advert became ready at the first table, and the first losing hand at the second one must
  // bring the interlude.
  steps.Run("tap HomeMenu\nframes 1\ntap PokerDDBP\nframes 1\n");
  EXPECT_EQ(steps.Print("wonahand adisready"),
            (std::map<std::string, std::string>{{"wonahand", "0"}, {"adisready", "1"}}));
  steps.Run(Hand(kLosingCards) + "frames 1\n");
  EXPECT_NE(steps.Run("objects\n").find("AdTransparent"), std::string::npos);

  // And part-way through a count.
  DriveSteps other;
  // A second session is needed because the first has already used up its count. Two hands stay
  // short of the fetch at 7, so no advert answer is set, and this time the table is left by "back"
  // instead of the menu button.
  other.Run("start\ntap PokerJOB\nframes 1\n" + CountedHand(kLosingCards) +
            CountedHand(kLosingCards) + "back\nframes 1\ntap PokerTDBP\nframes 1\n");
  EXPECT_EQ(other.Field("wonahand"), "2");
  EXPECT_TRUE(steps.ok() && other.ok()) << steps.errors() << other.errors();
}

}  // namespace
}  // namespace velmora
