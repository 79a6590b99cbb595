// The browser's frame pacer turns animation-frame timestamps into the game's sixty steps a
// second: whatever the display's refresh, with the timestamps' jitter, and after stalls.
#include "hosts/web/web_clock.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velmora {
namespace {

// The frames run at each of `calls` animation frames `intervalMs` apart, from `startMs`.
std::vector<int> Refreshes(FramePacer& pacer, double startMs, double intervalMs, int calls) {
  std::vector<int> due;
  for (int i = 0; i < calls; ++i) due.push_back(pacer.FramesDue(startMs + i * intervalMs));
  return due;
}

int Sum(const std::vector<int>& v) {
  int sum = 0;
  for (int n : v) sum += n;
  return sum;
}

TEST(FramePacer, TheFirstAnimationFrameRunsAFrameAtOnce) {
  FramePacer pacer;
  EXPECT_EQ(pacer.FramesDue(123456.7), 1);
  EXPECT_EQ(pacer.FramesDue(123456.7), 0);
}

TEST(FramePacer, OneFramePerRefreshAtSixtyEvenWithJitter) {
  FramePacer pacer;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> jitter(-3, 3);
  pacer.FramesDue(1000);
  for (int i = 1; i <= 6000; ++i)
    ASSERT_EQ(pacer.FramesDue(1000 + i * 1000.0 / 60 + jitter(random)), 1) << "refresh " << i;
}

TEST(FramePacer, KeepsSixtyASecondAtOtherRefreshRates) {
  for (double hz : {30.0, 50.0, 75.0, 90.0, 120.0, 144.0}) {
    FramePacer pacer;
    const std::vector<int> due = Refreshes(pacer, 500, 1000 / hz, static_cast<int>(hz * 100) + 1);
    // A hundred seconds: six thousand frames, and the one run at once at the start.
    EXPECT_NEAR(Sum(due), 6001, 1) << hz << " Hz";
    // Never more than the refresh needs: two at 30 and 50 Hz, one at faster ones.
    for (int n : due) EXPECT_LE(n, hz < 60 ? 2 : 1) << hz << " Hz";
  }
}

TEST(FramePacer, AfterAStallCatchesUpAFewFramesOnly) {
  FramePacer pacer;
  Refreshes(pacer, 0, 1000.0 / 60, 60);
  EXPECT_EQ(pacer.FramesDue(60 * 1000.0 / 60 + 10000), FramePacer::kMaxCatchUp);
  // Then back to one a refresh, the lost time skipped rather than raced through.
  const double resumed = 60 * 1000.0 / 60 + 10000;
  for (int i = 1; i <= 120; ++i) EXPECT_EQ(pacer.FramesDue(resumed + i * 1000.0 / 60), 1);
}

TEST(FramePacer, TimeStandsStillWhileRestarted) {
  FramePacer pacer;
  Refreshes(pacer, 0, 1000.0 / 60, 10);
  pacer.Restart();
  // Paused for a minute: on resuming, one frame at once and no catching up.
  EXPECT_EQ(pacer.FramesDue(60000), 1);
  EXPECT_EQ(pacer.FramesDue(60000 + 1000.0 / 60), 1);
}

TEST(FramePacer, TimeGoingBackwardsRunsNothing) {
  FramePacer pacer;
  pacer.FramesDue(1000);
  EXPECT_EQ(pacer.FramesDue(900), 0);
  EXPECT_EQ(pacer.FramesDue(900 + 1000.0 / 60), 1);
}

}  // namespace
}  // namespace velmora
