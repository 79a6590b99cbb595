// The view changes where things are drawn and where taps land, nothing else: one script of
// play, tapping by object name, gives the same game record, sounds, advert calls and save
// file in every frame, on the screen itself, on a phone held sideways and on one held upright,
// turned half-way through a hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drive_fixture.h"
#include "state/global_state.h"

namespace velmora {
namespace {

// One step of play and the frames it is given; after every frame the record is printed whole.
struct Step {
  const char* script;
  int frames;
};

constexpr Step kPlay[] = {
    {"tap PokerDDBP", 3},
    {"tap BetMax", 2},
    {"tap Paytable", 40},
    {"tap DDBPPayouts", 2},
    {"cards 1 14 27 40 5 9 22 35 48 10 11 24 37 50 12\ntap DealSpin", 80},
    {"tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9", 2},
    {"TURN", 1},
    {"tap AllCards9", 2},
    {"tap DealSpin", 160},
    {"tap SpeedPick\ntap Denomination5", 2},
    {"tap SelectLines", 2},
    {"cards 2 15 28 41 6\ntap DealSpin", 60},
    {"tap Hint", 4},
    {"tap DealSpin", 120},
    {"tap HomeMenu", 3},
    {"tap MenuRecord", 3},
};

std::string PrintAll() {
  std::string line = "print";
  for (std::string_view name : FieldNames()) {
    line += ' ';
    line += name;
  }
  return line + "\nsounds\nads\n";
}

// The play in one view; `turned` is the view the phone is turned to mid-hand.
std::string Played(const std::string& view, const std::string& turned) {
  std::string script = "ad-ready yes\n" + view + "\nstart\n";
  const std::string frame = "frames 1\n" + PrintAll();
  for (const Step& step : kPlay) {
    script += std::string(step.script) == "TURN" ? turned + "\n" : std::string(step.script) + "\n";
    for (int i = 0; i < step.frames; ++i) script += frame;
  }
  script += "file\n";
  const DriveResult r = Drive(script);
  EXPECT_EQ(r.code, 0) << view << ": " << r.err;
  return r.out;
}

TEST(ViewReplay, EveryViewPlaysTheSameGameFrameByFrame) {
  const std::string screen = Played("view 960 640", "view 960 640");
  ASSERT_NE(screen.find("credit="), std::string::npos);
  ASSERT_NE(screen.find("play "), std::string::npos);
  const struct {
    const char* view;
    const char* turned;
  } kViews[] = {
      {"view 844 390", "view 844 390 0 47 21 47"},
      {"view 390 844 47 0 34 0", "view 844 390 0 47 21 47"},
      {"view 375 667", "view 667 375"},
      {"view 667 375", "view 640 360"},
      {"view 820 1180", "view 1180 820"},
      {"view 768 1024", "view 1024 768"},
      {"view 1024 1366", "view 1024 1366"},
  };
  for (const auto& v : kViews) {
    SCOPED_TRACE(v.view);
    const std::string played = Played(v.view, v.turned);
    // Compared line by line, so that a difference names the first frame it shows in.
    std::istringstream a(screen), b(played);
    int line = 1;
    for (std::string x, y; std::getline(a, x) && std::getline(b, y); ++line)
      ASSERT_EQ(x, y) << "output line " << line;
    EXPECT_EQ(played.size(), screen.size());
  }
}

}  // namespace
}  // namespace velmora
