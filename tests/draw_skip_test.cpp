// A frame identical to the last one painted is neither painted nor presented; every other is.
// Each session is played twice, once painting every frame and once skipping, and the frames
// the skipping run paints are held against the full run's. A host that sleeps through the
// frames the engine promises still, and steps them undrawn on waking, runs the same game: each
// session is played awake and asleep and followed frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "drive.h"
#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/numbers.h"
#include "state/global_state.h"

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

// Sessions with long still stretches, and how many of their frames at least a sleeping host
// sleeps through.
struct StillSession {
  Session session;
  double stillShare;
};

const StillSession kStillSessions[] = {
    {kSessions[0], 0.9},
    {kSessions[1], 0.1},
    {kSessions[2], 0.5},
    {kSessions[3], 0.3},
    {{"the table waiting for a deal, and a hand at the slowest speed",
      "start\ntap PokerTDBP\nframes 1\nframes 1200\n" + Hand(kPayingCards) + "frames 600\n"},
     0.5},
    {{"the rules pages, turned and left standing, then the record",
      "start\nframes 60\ntap MenuHelp\nframes 600\ntap PageNext\nframes 600\nback\n"
      "frames 60\ntap MenuRecord\nframes 600\nback\nframes 60\n"},
     0.85},
};

// What a run shows after each frame: the game record, the last frame painted, the sounds so
// far and the save file.
struct Followed {
  std::vector<std::string> frames;
  long still = 0;
};

std::string Shown(DriveSession& session, const std::string& savePath) {
  const GlobalState& g = session.game()->state;
  const HeadlessDevices& d = *session.devices();
  std::string shown;
  for (std::string_view name : FieldNames())
    shown +=
        std::string(name) + '=' + ExactText(*FindField(const_cast<GlobalState&>(g), name)) + ' ';
  for (double slot : g.z) shown += ExactText(slot) + ' ';
  shown += "\npainted " + std::to_string(d.painter.painted) + '\n';
  for (const DrawnText& t : d.painter.texts) shown += t.text + '\n';
  for (const std::string& sound : d.audio.events) shown += sound + ' ';
  std::ifstream file(savePath);
  shown.append(std::istreambuf_iterator<char>(file), {});
  return shown;
}

Followed Follow(const std::string& script, bool asleep, const std::string& savePath) {
  std::filesystem::remove(savePath);
  Followed run;
  std::ostringstream out, err;
  DriveSession session(out, err);
  std::istringstream lines("save " + savePath + (asleep ? "\nasleep yes\n" : "\n") + script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(session.RunLine(line, ++number)) << err.str();
    if (line == "start")
      session.afterEachFrame = [&] { run.frames.push_back(Shown(session, savePath)); };
  }
  run.still = session.stillFramesRun();
  return run;
}

class Asleep : public testing::TestWithParam<StillSession> {};

TEST_P(Asleep, RunsAsAwakeFrameByFrameAndSleepsThroughTheStillStretches) {
  const std::string save = testing::TempDir() + "asleep_test_" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(&GetParam())) + ".ini";
  const Followed awake = Follow(GetParam().session.script, false, save);
  const Followed asleep = Follow(GetParam().session.script, true, save);
  EXPECT_EQ(awake.still, 0);
  ASSERT_EQ(asleep.frames.size(), awake.frames.size());
  for (std::size_t i = 0; i < awake.frames.size(); ++i)
    ASSERT_EQ(asleep.frames[i], awake.frames[i]) << "frame " << i + 1;
  EXPECT_GE(static_cast<double>(asleep.still), GetParam().stillShare * awake.frames.size());
}

void PrintTo(const StillSession& session, std::ostream* out) {
  *out << session.session.what;
}

INSTANTIATE_TEST_SUITE_P(Sessions, Asleep, testing::ValuesIn(kStillSessions),
                         [](const testing::TestParamInfo<StillSession>& info) {
                           return "Session" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace velmora
