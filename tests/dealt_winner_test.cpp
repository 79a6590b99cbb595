// The dealt winner's label while the player holds: shown for a paying deal, and never once a
// card is held, even when the hold came in the very first frame of holding.
#include <gtest/gtest.h>

#include <string>

#include "drive_fixture.h"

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

}  // namespace
}  // namespace velmora
