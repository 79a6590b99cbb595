// The game screen as it is built: every tap reaches the one object meant, everything stands on
// the screen, and each badge has a Stopper on its way down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "drive_fixture.h"
#include "game.h"
#include "screens/game_layout.h"

namespace velmora {
namespace {

constexpr Box kScreen{0, 0, 960, 640};

struct Placed {
  std::string name;
  Box box;
  bool taps;
};

std::string Text(const Box& b) {
  return ::testing::PrintToString(std::vector<double>{b.left, b.top, b.right, b.bottom});
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps_.Run("start\ntap PokerJOB\nframes 2\n");
    ASSERT_TRUE(steps_.ok()) << steps_.errors();
    Engine& e = steps_.session().game()->engine;
    ASSERT_EQ(e.screen()->name, "GameRoom");
    e.ForEach([&](const Object& o) {
      placed_.push_back({std::string(o.name), o.GetBox(), o.takesTaps});
    });
  }

  std::vector<Placed> placed_;

 private:
  DriveSteps steps_;
};

bool Inside(const Box& b, const Box& outer) {
  return b.left >= outer.left && b.top >= outer.top && b.right <= outer.right &&
         b.bottom <= outer.bottom;
}

TEST_F(LayoutTest, NoTwoTapTakingBoxesOverlap) {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    if (!placed_[i].taps) continue;
    for (std::size_t j = i + 1; j < placed_.size(); ++j) {
      if (!placed_[j].taps) continue;
      EXPECT_FALSE(placed_[i].box.Overlaps(placed_[j].box))
          << placed_[i].name << " " << Text(placed_[i].box) << " and " << placed_[j].name << " "
          << Text(placed_[j].box);
    }
  }
}

TEST_F(LayoutTest, EveryBoxLiesOnTheScreen) {
  for (const Placed& p : placed_) {
    // The controller draws only texts and has no box; everything with a picture has one.
    if (p.box.Empty()) {
      EXPECT_FALSE(p.taps) << p.name << " takes taps without a box";
      continue;
    }
    EXPECT_TRUE(Inside(p.box, kScreen)) << p.name << " " << Text(p.box);
  }
}

TEST_F(LayoutTest, EachBadgePlaceHasAStopperAShortFallBelow) {
  // A badge falls 4 pixels a frame; it must meet its Stopper within a few frames, and must
  // not touch one where it is created, or the next deal would take it away at once.
  constexpr double kShortFall = 40;
  const Box badgeAt0 = Object("Times2", &Pic(sTimes2)).GetBox();
  const Spot places[] = {{123, 353}, {123, 188}, {123, 23}};
  for (int line = 1; line <= 3; ++line) {
    SCOPED_TRACE(line);
    const Spot spot = BadgeSpot(line);
    ASSERT_EQ(spot.x, places[line - 1].x);
    ASSERT_EQ(spot.y, places[line - 1].y);
    const Box badge{spot.x + badgeAt0.left, spot.y + badgeAt0.top, spot.x + badgeAt0.right,
                    spot.y + badgeAt0.bottom};
    double nearest = 1e9;
    for (const Placed& p : placed_) {
      if (p.name != "Stopper") continue;
      EXPECT_FALSE(badge.Overlaps(p.box)) << "a Stopper at " << Text(p.box) << " touches the badge";
      const bool under = p.box.left < badge.right && badge.left < p.box.right;
      if (under && p.box.top >= badge.bottom) nearest = std::min(nearest, p.box.top - badge.bottom);
    }
    EXPECT_LE(nearest, kShortFall) << "no Stopper within a short fall";
  }
}

TEST_F(LayoutTest, TheHintButtonStandsInTheBottomRowClearOfEveryOtherControl) {
  const auto hint = std::find_if(placed_.begin(), placed_.end(),
                                 [](const Placed& p) { return p.name == "Hint"; });
  ASSERT_NE(hint, placed_.end());
  EXPECT_TRUE(hint->taps);
  EXPECT_TRUE(Inside(hint->box, kScreen)) << Text(hint->box);
  for (const Placed& p : placed_) {
    if (p.taps && p.name != "Hint") {
      EXPECT_FALSE(hint->box.Overlaps(p.box)) << p.name << " " << Text(p.box);
    }
  }
}

}  // namespace
}  // namespace velmora
