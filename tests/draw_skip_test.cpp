// A frame identical to the last one painted is neither painted nor presented; every other is.
// Each session is played twice, once painting every frame and once skipping, and the frames
// the skipping run paints are held against the full run's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drive.h"
#include "game.h"
#include "hosts/headless/headless.h"

namespace velmora {
namespace {

constexpr const char* kLosingCards = "1 15 29 43 6";
constexpr const char* kPayingCards = "10 23 1 15 29";

// Deals the given cards, holds the first two and draws.
std::string Dealt(const char* cards) {
  return std::string("cards ") + cards +
         "\ntap DealSpin\nuntil stopped = 6\ntap AllCards6\ntap AllCards7\nframes 1\n"
         "tap DealSpin\nuntil stopped = 12\n";
}

// A whole hand, its count-up waited out.
std::string Hand(const char* cards) {
  return Dealt(cards) + "until gameover = 1\nframes 61\n";
}

std::string HandsAtEverySpeed() {
  std::string script = "start\ntap PokerJOB\nframes 1\ntap BetMax\nframes 1\n";
  for (int speed = 0; speed < 4; ++speed)
    script += Hand(kPayingCards) + Hand(kLosingCards) + "tap SpeedPick\nframes 1\n";
  return script;
}

std::string AdvertAndInterlude() {
  std::string script = "ad-ready yes\nstart\ntap PokerJOB\nframes 1\n";
  for (int hand = 0; hand < 9; ++hand) script += Hand(kLosingCards);
  return script + Dealt(kLosingCards) + "frames 200\ntap AdContinue\nframes 400\n" +
         Hand(kPayingCards);
}

struct Session {
  const char* what;
  std::string script;
};

const Session kSessions[] = {
    {"the menu idle: its flashing title and rotating line", "start\nframes 900\n"},
    {"hands at every speed, with their count-ups", HandsAtEverySpeed()},
    {"the pay-table overlay rising, standing and closed",
     "start\ntap PokerDDBP\nframes 1\ntap Paytable\nframes 120\ntap 480 320\nframes 60\n"
     "tap HomeMenu\nframes 120\n"},
    {"the interlude and the advert", AdvertAndInterlude()},
};

struct Played {
  std::vector<PaintedFrame> painted;
  std::int64_t frames = 0;
  std::string texts;
};

// Plays a session on the headless host, painting every frame or only the changed ones.
Played Play(const std::string& script, bool skip) {
  Played run;
  std::ostringstream out, err;
  DriveSession session(out, err);
  std::istringstream lines(script + "texts\n");
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line == "texts") out.str("");
    EXPECT_TRUE(session.RunLine(line, ++number)) << err.str();
    if (line == "start") {
      session.game()->engine.SetSkipUnchanged(skip);
      session.devices()->painter.log = &run.painted;
    }
  }
  run.frames = session.game()->engine.now();
  run.texts = out.str();
  return run;
}

void PrintTo(const Session& session, std::ostream* out) {
  *out << session.what;
}

class DrawSkip : public testing::TestWithParam<Session> {};

TEST_P(DrawSkip, PaintsEveryChangedFrameAndNoUnchangedOne) {
  const Played full = Play(GetParam().script, false);
  const Played skipping = Play(GetParam().script, true);
  ASSERT_EQ(full.frames, skipping.frames);
  ASSERT_EQ(full.painted.size(), static_cast<std::size_t>(full.frames));

  std::vector<PaintedFrame> expected;
  for (std::size_t i = 0; i < full.painted.size(); ++i)
    if (i == 0 || full.painted[i].primitives != full.painted[i - 1].primitives)
      expected.push_back(full.painted[i]);
  // Still and moving stretches both, or the session shows nothing.
  EXPECT_GT(expected.size(), 10u);
  EXPECT_LT(expected.size(), full.painted.size() * 9 / 10);

  ASSERT_EQ(skipping.painted.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(skipping.painted[i].frame, expected[i].frame) << "painted frame " << i;
    ASSERT_EQ(skipping.painted[i].primitives, expected[i].primitives)
        << "frame " << expected[i].frame;
  }
  // What the last frame drew is the same, painted or not.
  EXPECT_EQ(skipping.texts, full.texts);
  EXPECT_NE(full.texts, "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, DrawSkip, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<Session>& info) {
                           return "Session" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace velmora
