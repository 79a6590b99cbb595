#include "ads/house_ads.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace velmora {
namespace {

class HouseAds : public testing::Test {
 protected:
  using Time = std::chrono::steady_clock::time_point;
  Time now{};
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
  EXPECT_TRUE(ads.Tap(HouseAdService::kCloseX + 30, HouseAdService::kCloseY + 30));
  EXPECT_FALSE(ads.Showing());
  EXPECT_FALSE(ads.Tap(480, 320)) << "with no advert up, taps are the game's";
}

TEST_F(HouseAds, BackClosesAndNothingShowsWithoutALoadedAdvert) {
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

}  // namespace
}  // namespace velmora
