// The desktop's frame clock: sixty frames a second whatever the display's refresh and the
// counter's frequency, no drift, and a cap on catching up after a stall.
#include "hosts/kit/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

struct Refresh {
  double hz;
  std::uint64_t ticksPerSecond;
};

class FrameClockAtRefresh : public testing::TestWithParam<Refresh> {};

// Never more frames at one refresh than the refresh is slower than sixty, even at exactly
// sixty, where the counter's rounding jitters every call.
TEST_P(FrameClockAtRefresh, RunsSixtyFramesASecondForAnHourWithoutDriftOrDoubling) {
  const Refresh r = GetParam();
  const std::uint64_t start = 123456789;
  FrameClock clock(r.ticksPerSecond, start);
  long frames = 0;
  int most = 0;
  const double seconds = 3600;
  const long calls = std::lround(seconds * r.hz);
  for (long i = 0; i <= calls; ++i) {
    const auto now = start + static_cast<std::uint64_t>(std::llround(i / r.hz * r.ticksPerSecond));
    const int due = clock.FramesDue(now);
    frames += due;
    most = std::max(most, due);
  }
  // Sixty a second, and one more for the frame due at once at the start.
  EXPECT_NEAR(frames, 216001, 1);
  EXPECT_LE(most, static_cast<int>(std::ceil(60 / r.hz)));
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameClockAtRefresh,
                         testing::Values(Refresh{30, 1000000000}, Refresh{59.94, 1000000000},
                                         Refresh{60, 1000000000}, Refresh{75, 1000},
                                         Refresh{144, 10000000}, Refresh{240, 3579545}));

TEST(FrameClock, FirstFrameIsDueAtOnce) {
  FrameClock clock(1000, 5000);
  EXPECT_EQ(clock.FramesDue(5000), 1);
  EXPECT_EQ(clock.FramesDue(5000), 0);
  // The next one half a frame on: later calls fall between the frames' edges.
  EXPECT_NEAR(clock.SecondsToNext(), 1.0 / 120, 1e-9);
}

TEST(FrameClock, AfterAStallCatchesUpAFewFramesThenKeepsTheBeat) {
  const std::uint64_t perSecond = 1000000000;
  for (const double stall : {0.2, 3.0, 86400.0 * 365}) {
    FrameClock clock(perSecond, 0);
    ASSERT_EQ(clock.FramesDue(0), 1);
    std::uint64_t now = static_cast<std::uint64_t>(stall * perSecond);
    EXPECT_EQ(clock.FramesDue(now), FrameClock::kMaxCatchUp) << "stall of " << stall << " s";
    // The time lost is dropped: one frame a sixtieth of a second from here on.
    int next = 0;
    for (int i = 0; i < 60; ++i) {
      now += perSecond / 60 + 1;
      next += clock.FramesDue(now);
    }
    EXPECT_EQ(next, 60) << "stall of " << stall << " s";
  }
}

TEST(FrameClock, AfterSleepingThroughStillFramesOwesThemAllAndAFewMore) {
  const std::uint64_t perSecond = 1000000;
  const struct {
    double slept;  // in frames
    std::int64_t still;
    int due;
  } cases[] = {
      {29, 29, 29},                             // woken by the timer, just before the change
      {30, 29, 30},                             // or at it
      {12, 29, 12},                             // woken early, by a tap
      {600, 29, 29 + FrameClock::kMaxCatchUp},  // stalled while asleep
      {3600 * 60, 3600, 3600 + FrameClock::kMaxCatchUp},
  };
  for (const auto& c : cases) {
    FrameClock clock(perSecond, 0);
    ASSERT_EQ(clock.FramesDue(0), 1);
    const auto at = [&](double frames) {
      return static_cast<std::uint64_t>(frames * perSecond / 60);
    };
    ASSERT_EQ(clock.FramesDue(at(1)), 1);
    EXPECT_EQ(clock.FramesDue(at(1 + c.slept), c.still), c.due) << c.slept << " frames asleep";
    EXPECT_EQ(clock.FramesDue(at(2 + c.slept)), 1) << c.slept << " frames asleep";
  }
}

TEST(FrameClock, ACounterThatStepsBackRunsNothing) {
  FrameClock clock(1000, 10000);
  ASSERT_EQ(clock.FramesDue(10000), 1);
  EXPECT_EQ(clock.FramesDue(9000), 0);
  EXPECT_EQ(clock.FramesDue(9000 + 17), 1);
}

TEST(FrameClock, TellsHowLongToSleepUntilTheNextFrame) {
  FrameClock clock(1000000, 0);
  ASSERT_EQ(clock.FramesDue(0), 1);
  ASSERT_EQ(clock.FramesDue(1000), 0);  // 1 ms on
  EXPECT_NEAR(clock.SecondsToNext(), 1.0 / 120 - 0.001, 1e-6);
}

}  // namespace
}  // namespace velmora
