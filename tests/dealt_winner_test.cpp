// The dealt winner's label while the player holds: shown for a paying deal, and never once a
// card is held, even when the hold came in the very first frame of holding.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drive_fixture.h"
#include "play/win_labels.h"
#include "screen_texts.h"

namespace velmora {
namespace {

// A pair of jacks dealt, up to the frame whose count ends the deal: holding starts in the
// next frame, and the dealt hand, which pays, is announced in the one after.
constexpr const char* kDealJacks =
    "start\ntap PokerJOB\nframes 2\ncards 10 23 1 15 29\ntap DealSpin\n"
    "until cardpicked = 5 within 2000\nuntil cardpicked = 0 within 200\n";

bool Labelled(DriveSteps& s) {
  return s.Run("objects\n").find("WinRed1 ") != std::string::npos;
}

TEST(DealtWinner, ShownWhileHoldingNothingAndGoneForAHoldInTheFirstFrameOfHolding) {
  const struct {
    const char* what;
    const char* afterDeal;  // run from the frame before holding starts
    bool labelled;
  } kCases[] = {
      {"holding nothing", "frames 5\n", true},
      {"a hold once the label shows", "frames 5\ntap AllCards6\nframes 1\n", false},
      // The hold is taken in the frame holding starts; the announcement is due the next frame.
      {"a hold in the first frame of holding", "tap AllCards6\nframes 1\nframes 4\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    DriveSteps s;
    s.Run(kDealJacks);
    EXPECT_EQ(s.Field("stopped"), "0") << "holding has not started yet";
    s.Run(c.afterDeal);
    ASSERT_TRUE(s.ok()) << s.errors();
    EXPECT_EQ(s.Field("stopped"), "6");
    EXPECT_EQ(s.Field("drawwin1"), "9") << "the dealt hand pays";
    EXPECT_EQ(Labelled(s), c.labelled);
  }
}

// Held upright each line's label stands in its own strip, beside the badges' column: the dealt
// winner hides no card's face while the player chooses holds, and its pay is written on it.
TEST(DealtWinner, HeldUprightStandsInLineOnesStripClearOfEveryCard) {
  DriveSteps s;
  s.Run("view 390 844 47 0 34 0\n");
  s.Run(kDealJacks);
  s.Run("frames 5\n");
  ASSERT_TRUE(Labelled(s));
  const View& v = testing_screens::TheEngine(s).view();
  const Box label = v.ToViewport(v.Shown(WinLabelBox(1)));
  std::istringstream boxes(s.Run("boxes\n"));
  int cards = 0;
  for (std::string name; boxes >> name;) {
    Box b;
    boxes >> b.left >> b.top >> b.right >> b.bottom;
    if (name.rfind("AllCards", 0) != 0) continue;
    ++cards;
    EXPECT_FALSE(label.Overlaps(b)) << name;
  }
  EXPECT_EQ(cards, 5) << "line 1's cards take the holds";
  EXPECT_GE(label.left, 4);
  EXPECT_LE(label.right, 390 - 4);
  bool written = false;
  for (const testing_screens::Shown& t : testing_screens::Texts(s)) {
    const Point at = v.ToViewport(t.x, t.y);
    written = written || (t.text == "1 x 1 = 1" && label.Contains(at.x, at.y));
  }
  EXPECT_TRUE(written);
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
