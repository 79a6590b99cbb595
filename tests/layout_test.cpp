// The game screen as it is built: every tap reaches the one object meant, everything stands on
// the screen, and each badge falls onto its Stopper late enough and rests clear of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "drive_fixture.h"
#include "game.h"
#include "screen_texts.h"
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

// Every object of the table as a game opened after `before` (a view, say) builds it.
std::vector<Placed> TableAfter(const std::string& before) {
  std::vector<Placed> placed;
  DriveSteps steps;
  steps.Run(before + "start\ntap PokerJOB\nframes 2\n");
  EXPECT_TRUE(steps.ok()) << steps.errors();
  if (steps.session().game() == nullptr) return placed;
  Engine& e = steps.session().game()->engine;
  EXPECT_EQ(e.screen()->name, "GameRoom");
  e.ForEach([&](const Object& o) {
    placed.push_back({std::string(o.name), o.GetBox(), o.takesTaps});
  });
  return placed;
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    placed_ = TableAfter("");
    ASSERT_FALSE(placed_.empty());
  }

  std::vector<Placed> placed_;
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

Box Moved(const Box& b, double down) {
  return {b.left, b.top + down, b.right, b.bottom + down};
}

// A badge is set falling 4 pixels a frame in the frame of the DEAL press. It must not meet its
// Stopper before the frame the first card lands at the slowest speed (one frame, then half a
// second), or the deal takes it away before the hand it announces has begun; then it rests
// where it stood the frame before, and there it must cover nothing on the table: no card,
// control, sign or panel, no Stopper, no line's badge place. That holds at every shape of
// view, wherever the controls go.
TEST(LayoutBadges, EachBadgeFallsOntoItsStopperAfterTheFirstCardAndRestsClearOfTheTable) {
  constexpr int kFirstCardAtSlowest = 1 + 30;
  constexpr double kFallPerFrame = 4;
  const Box badgeAt0 = Object("Times2", &Pic(sTimes2)).GetBox();
  const Spot places[] = {{123, 353}, {123, 188}, {123, 23}};
  std::vector<Box> placeBoxes;
  for (int line = 1; line <= 3; ++line) {
    const Spot spot = BadgeSpot(line);
    ASSERT_EQ(spot.x, places[line - 1].x);
    ASSERT_EQ(spot.y, places[line - 1].y);
    placeBoxes.push_back({spot.x + badgeAt0.left, spot.y + badgeAt0.top, spot.x + badgeAt0.right,
                          spot.y + badgeAt0.bottom});
  }
  for (const char* view : {"", "view 844 390\n", "view 740 360\n", "view 820 1180\n",
                           "view 1024 768\n", "view 1320 540\n"}) {
    const std::vector<Placed> placed = TableAfter(view);
    ASSERT_FALSE(placed.empty()) << view;
    for (int line = 1; line <= 3; ++line) {
      SCOPED_TRACE(std::string(view) + " line " + std::to_string(line));
      const Box& place = placeBoxes[line - 1];
      const auto touchesAStopper = [&](const Box& b) {
        return std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
          return p.name == "Stopper" && b.Overlaps(p.box);
        });
      };
      ASSERT_FALSE(touchesAStopper(place)) << "a Stopper touches the badge's place";
      int frame = 0;  // frames after the DEAL press
      while (!touchesAStopper(Moved(place, kFallPerFrame * (frame + 1))) && frame < 200) ++frame;
      ASSERT_LT(frame, 200) << "no Stopper below the badge's place";
      EXPECT_GE(frame, kFirstCardAtSlowest);
      const Box rest = Moved(place, kFallPerFrame * frame);
      EXPECT_TRUE(Inside(rest, kScreen)) << Text(rest);
      for (const Placed& p : placed) {
        if (p.name == "TableFelt" || p.box.Empty()) continue;
        EXPECT_FALSE(rest.Overlaps(p.box))
            << "at rest " << Text(rest) << " over " << p.name << " " << Text(p.box);
      }
      for (const Box& other : placeBoxes)
        EXPECT_FALSE(rest.Overlaps(other)) << "at rest " << Text(rest) << " over " << Text(other);
    }
  }
}

// The texts the table writes stand clear of every control, at the end of a hand that shows
// them all: three lines paid at 10 a line, each with its "NEXT" "HAND" mark. By design the
// win labels lie over the cards, and the balance and "GAME OVER" on the credit panel, the
// control that toggles the balance.
TEST(LayoutTexts, NoControlCoversATextOfTheTable) {
  for (const char* view : {"", "view 844 390\n", "view 820 1180\n", "view 1320 540\n"}) {
    SCOPED_TRACE(view);
    DriveSteps steps;
    steps.Run(std::string(view) +
              "start\ntap PokerJOB\nframes 2\ntap BetMax\nframes 2\ncards 13 26 39 12 25\n"
              "tap DealSpin\nuntil stopped = 6\ntap AllCards6\ntap AllCards7\ntap AllCards8\n"
              "tap AllCards9\ntap AllCards10\nframes 1\ntap DealSpin\nuntil gameover = 1\n"
              "frames 2\n");
    ASSERT_TRUE(steps.ok()) << steps.errors();
    ASSERT_TRUE(testing_screens::Drawn(steps, "NEXT"));
    const Engine& e = steps.session().game()->engine;
    for (const testing_screens::Shown& t : testing_screens::Texts(steps)) {
      if (t.text == "GAME OVER" || t.y == 516) continue;  // on the credit panel
      const Box text = testing_screens::TextBox(t.font, t.x, t.y, t.text);
      e.ForEach([&](const Object& o) {
        if (!o.takesTaps || o.name == "BlankCredit" || o.name.starts_with("AllCards")) return;
        EXPECT_FALSE(o.GetBox().Overlaps(text)) << o.name << " covers " << t;
      });
    }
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
