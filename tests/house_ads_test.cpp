/*
 * Drives the house advert service through its load, show and close cycle on a hand-moved clock, so
 * no test waits in real time. An advert becomes showable only when Initialise comes first, then
 * LoadInterstitial, and the clock then moves on by kFetchTime. Showing it uses it up, and while it
 * is up it takes the taps. Other tests check the close button's place in several viewports and
 * which adverts turn up in a given game.
 */
#include "ads/house_ads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "hosts/headless/headless.h"

namespace velmora {
namespace {

class HouseAds : public testing::Test {
 protected:
  using Time = std::chrono::steady_clock::time_point;
  Time now{};
  // The service reads the clock through this lambda, so adding to now is all it takes to pass
  // time. Members are built in declaration order, so now must stay above ads to have its value
  // first.
  HouseAdService ads{[this] { return now; }};
};

TEST_F(HouseAds, LoadsInTheBackgroundAndShowsUntilClosed) {
  ads.Initialise();
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  ads.LoadInterstitial();
  EXPECT_FALSE(ads.IsInterstitialLoaded()) << "a fetch takes a moment";
  now += HouseAdService::kFetchTime;
  ASSERT_TRUE(ads.IsInterstitialLoaded());

  ads.ShowInterstitial();
  EXPECT_TRUE(ads.Showing());
  EXPECT_FALSE(ads.IsInterstitialLoaded()) << "a shown advert is used up";

  HeadlessPainter painter;
  ads.Draw(painter);
  EXPECT_FALSE(painter.texts.empty());

  // A tap meant for the advert never reaches the game, whether or not it closes it.
  EXPECT_TRUE(ads.Tap(480, 320));
  EXPECT_TRUE(ads.Showing());
  const Box close = ads.CloseBox();
  EXPECT_TRUE(ads.Tap((close.left + close.right) / 2, (close.top + close.bottom) / 2));
  EXPECT_FALSE(ads.Showing());
  EXPECT_FALSE(ads.Tap(480, 320)) << "with no advert up, taps are the game's";
}

TEST_F(HouseAds, BackClosesAndNothingShowsWithoutALoadedAdvert) {
  // With nothing loaded, showing does nothing, and Back returns false because there was no advert
  // to close.
  ads.Initialise();
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.Showing());
  EXPECT_FALSE(ads.Back());

  ads.LoadInterstitial();
  now += HouseAdService::kFetchTime;
  ads.ShowInterstitial();
  EXPECT_TRUE(ads.Back());
  EXPECT_FALSE(ads.Showing());
}

// The second request comes at half the fetch time. Had it restarted the fetch, the advert would be
// due at one and a half fetch times and the check at one would fail.
TEST_F(HouseAds, ALoadAskedAgainDuringTheFetchDoesNotRestartIt) {
  ads.Initialise();
  ads.LoadInterstitial();
  now += HouseAdService::kFetchTime / 2;
  ads.LoadInterstitial();
  now += HouseAdService::kFetchTime / 2;
  EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(HouseAds, NothingLoadsBeforeInitialise) {
  ads.LoadInterstitial();
  now += HouseAdService::kFetchTime;
  EXPECT_FALSE(ads.IsInterstitialLoaded());
}

// The close button sits in the viewport's top-right corner, wherever the view puts the
// screen, and is large enough for a finger on the smallest phone.
TEST_F(HouseAds, TheCloseButtonIsFingerSizedInTheViewportsCorner) {
  const struct {
    double width, height;
  } kViewports[] = {{960, 640}, {844, 390}, {740, 360}, {844, 340}, {820, 1180}};
  for (const auto& v : kViewports) {
    SCOPED_TRACE(std::to_string(v.width) + "x" + std::to_string(v.height));
    const View view = FitView(v.width, v.height);
    ads.SetView(view);
    // CloseBox is in screen coordinates, so it goes through the view before its size and corner
    // are compared in viewport units.
    const Box css = view.ToViewport(ads.CloseBox());
    EXPECT_GE(css.right - css.left, 44);
    EXPECT_GE(css.bottom - css.top, 44);
    EXPECT_NEAR(css.right, v.width - HouseAdService::kCloseInset, 1e-9);
    EXPECT_NEAR(css.top, HouseAdService::kCloseInset, 1e-9);
  }
}

// The advert that asks the player to try a game never shows inside that game.
TEST_F(HouseAds, NeverPromotesTheGameBeingPlayed) {
  const auto headings = [&](int pokertype) {
    // A new service for each call starts the adverts' turns afresh, while the fixture's clock runs
    // on.
    HouseAdService fresh{[this] { return now; }};
    fresh.Follow([pokertype] { return pokertype; });
    fresh.Initialise();
    std::vector<std::string> shown;
    for (int i = 0; i < 2 * HouseAdService::kAdvertCount; ++i) {
      fresh.LoadInterstitial();
      now += HouseAdService::kFetchTime;
      fresh.ShowInterstitial();
      HeadlessPainter painter;
      fresh.Draw(painter);
      fresh.Back();
      // The close button's "×" is drawn in the title font too, so it is left out to keep only
      // headings.
      for (const DrawnText& t : painter.texts)
        if (t.font == kFontTitle && t.text != "×") shown.push_back(t.text);
    }
    return shown;
  };
  const std::vector<std::string> inDouble = headings(2);
  EXPECT_EQ(std::count(inDouble.begin(), inDouble.end(), "TRY DOUBLE DOUBLE BONUS"), 0);
  // Six headings from two rounds show that the skipped advert leaves no empty turn, and that the
  // zero count above doesn't come from nothing being drawn.
  EXPECT_EQ(inDouble.size(), 6u);
  const std::vector<std::string> inJacks = headings(1);
  EXPECT_EQ(std::count(inJacks.begin(), inJacks.end(), "TRY DOUBLE DOUBLE BONUS"), 2)
      << "it takes its turn in the other games";
}

}  // namespace
}  // namespace velmora
