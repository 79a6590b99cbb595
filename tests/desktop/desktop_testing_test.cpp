// The desktop's test script: what it reads, what it refuses, and that its events come back
// out of SDL's queue as the input they stand for.
#include "hosts/desktop/desktop_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/headless/headless.h"
#include "platform/engine.h"
#include "platform/simple_ini_store.h"
#include "state/global_state.h"

namespace velmora {
namespace {

// Follows a desktop script from text to game input. Load parses the whole text or refuses it with
// the line at fault, Feed puts the events that are due by a given frame into SDL's queue, and
// Drain polls them out again through ReadInput. Feed and Drain must be given the same ScreenMap,
// or positions would not come back as the script wrote them. The fixture's engine stands on a
// one-button screen, so that taps by object name have something to find.
TEST(HostScriptLoad, RefusesWhatItCannotPlayNamingTheLine) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"10 tap\n", "line 1"},
      {"# fine\n10 tap 5\n", "line 2"},
      {"10 tap DealSpin\nfive tap DealSpin\n", "line 2"},
      {"0 tap DealSpin\n", "line 1"},
      {"10 key NoSuchKey\n", "line 1"},
      {"10 touch 5\n", "line 1"},
      {"10 press DealSpin\n", "line 1"},
  };
  for (const auto& c : cases) {
    HostScript script;
    std::istringstream in(c.text);
    std::string error;
    EXPECT_FALSE(script.Load(in, error)) << c.text;
    EXPECT_NE(error.find(c.line), std::string::npos) << c.text << " -> " << error;
  }
}

// 100 by 40 with its origin at the top-left corner: made at 300,200 it covers 300..400 by
// 200..240, which puts the centre a tap aims for at 350,220.
const PictureInfo kButton{1, 100, 40, 0, 0, 1};
struct Button : Object {
  Button() : Object("DealSpin", &kButton) {}
};
const Screen kOneButton{"OneButton", [](Engine& e) { e.Create<Button>(300, 200); }};

// Feeding needs SDL's event queue, not a display.
class HostScriptFeed : public testing::Test {
 protected:
  HostScriptFeed()
      : ini_(std::make_unique<MemoryTextStorage>()),
        devices_(ini_, Game::Art()),
        engine_(state_, devices_.platform) {
    engine_.Start(kOneButton);
  }
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Starting SDL may queue events of its own, which Drain would otherwise read along with the
    // script's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  // Every input the queue holds, read with `map`.
  std::vector<InputAction> Drain(const ScreenMap& map) {
    std::vector<InputAction> actions;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Events that mean nothing to the game are dropped here, so the tests count inputs and not
      // SDL events.
      const InputAction a = ReadInput(e, map, Game::KeyTaps());
      if (a.kind != InputAction::Kind::kNone) actions.push_back(a);
    }
    return actions;
  }

  // Members are built in this order: the devices take the store, and the engine takes the state
  // and the devices' platform, so engine_ has to stay last.
  SimpleIniStore ini_;
  HeadlessDevices devices_;
  GlobalState state_;
  Engine engine_;
};

TEST_F(HostScriptFeed, EachFramesEventsComeBackAsTheirInputInALetterboxedWindow) {
  HostScript script;
  std::istringstream in(
      "# a wide window: bars beside the screen\n"
      "2 tap DealSpin\n"
      "2 touch 100 600\n"
      "3 tap 10 20\n"
      "3 key Space\n"
      "3 key Backspace\n"
      "5 close\n");
  std::string error;
  ASSERT_TRUE(script.Load(in, error)) << error;
  const ScreenMap map = FitScreen(1200, 600, 1200, 600);
  using K = InputAction::Kind;

  // Nothing is due before frame 2, and a feed with nothing to send still succeeds.
  ASSERT_TRUE(script.Feed(1, engine_, map, 0, error));
  EXPECT_TRUE(Drain(map).empty());

  ASSERT_TRUE(script.Feed(2, engine_, map, 0, error));
  auto actions = Drain(map);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].kind, K::kTap);  // the centre of DealSpin's box, within a pixel
  EXPECT_NEAR(actions[0].x, 350, 1.1);
  EXPECT_NEAR(actions[0].y, 220, 1.1);
  EXPECT_EQ(actions[1].kind, K::kTap);
  EXPECT_NEAR(actions[1].x, 100, 1.1);
  EXPECT_NEAR(actions[1].y, 600, 1.1);

  ASSERT_TRUE(script.Feed(4, engine_, map, 0, error));  // frame 3's events are late, not lost
  actions = Drain(map);
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].kind, K::kTap);
  // Space comes back as a tap on the object that Game::KeyTaps gives for it, with no position to
  // check.
  EXPECT_EQ(actions[1].kind, K::kTapObject);
  EXPECT_EQ(std::string(actions[1].object), "DealSpin");
  EXPECT_EQ(actions[2].kind, K::kBack);

  ASSERT_TRUE(script.Feed(5, engine_, map, 0, error));
  actions = Drain(map);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].kind, K::kQuit);
}

TEST_F(HostScriptFeed, ATapOnAnObjectThatIsNotThereStopsTheScript) {
  HostScript script;
  std::istringstream in("1 tap DealSpin\n7 tap PokerJOB\n");
  std::string error;
  ASSERT_TRUE(script.Load(in, error)) << error;
  const ScreenMap map = FitScreen(960, 640, 960, 640);
  // Load accepts names it cannot check, since objects are looked up only when their line is fed.
  // Frame 1's tap goes out here, late; PokerJOB fails once frame 7 is reached.
  EXPECT_TRUE(script.Feed(6, engine_, map, 0, error));
  EXPECT_FALSE(script.Feed(7, engine_, map, 0, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("PokerJOB"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora
