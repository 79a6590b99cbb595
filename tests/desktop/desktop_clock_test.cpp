// Frame time, the clock scripted desktop runs may play on: one game frame for each turn of
// the loop, and the house adverts' wait measured in the same frames.
#include "hosts/desktop/desktop_clock.h"

#include <gtest/gtest.h>

#include "ads/house_ads.h"
#include "hosts/kit/frame_clock.h"

namespace velmora {
namespace {

TEST(DesktopFrameTime, EveryTurnOfTheLoopIsExactlyOneFrame) {
  DesktopTime time = DesktopTime::FrameTime();
  FrameClock clock(time.ticksPerSecond(), time.Now());
  EXPECT_FALSE(time.waits()) << "a turn that found no frame due would never see one";
  for (int turn = 0; turn < 600; ++turn) {
    ASSERT_EQ(clock.FramesDue(time.Now()), 1) << "turn " << turn;
    time.Step();
  }
}

// A load the game asks for on one hand must be ready two hands later on frame time too, or
// a fast scripted run would never see an advert.
TEST(DesktopFrameTime, AHouseAdvertLoadsInTheFramesItWouldTakeOnTheWallClock) {
  DesktopTime time = DesktopTime::FrameTime();
  HouseAdService ads([&time] { return time.TimePoint(); });
  ads.Initialise();
  ads.LoadInterstitial();
  const int fetchFrames = static_cast<int>(HouseAdService::kFetchTime.count() * 60 / 1000);
  for (int frame = 1; frame < fetchFrames; ++frame) time.Step();
  EXPECT_FALSE(ads.IsInterstitialLoaded()) << "ready a frame early";
  time.Step();
  EXPECT_TRUE(ads.IsInterstitialLoaded());
}

}  // namespace
}  // namespace velmora
