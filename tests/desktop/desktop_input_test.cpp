// The desktop's input: where window points land on the letterboxed game screen, which SDL
// events are taps, back presses or quits, and that keys reach the objects they stand for.
#include "hosts/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/engine.h"
#include "platform/simple_ini_store.h"
#include "state/global_state.h"

namespace velmora {
namespace {

// Window sizes are in window units, while the expected scale, left and top are in output pixels;
// the two units differ on a high-density display.
struct MapCase {
  const char* what;
  int windowW, windowH, outputW, outputH;
  double scale, left, top;
};

// The expected scale is the smaller of output width / 960 and output height / 640. For 1200 x 600
// that is min(1.25, 0.9375) = 0.9375, so the screen is 900 wide and the 300 left over splits into
// bars of 150. Spare height is not halved: at 960 x 1000, 90 of the spare 360 goes above the
// screen.
TEST(ScreenMap, FitsTheScreenCentredWithBarsAndMapsPointsBothWays) {
  const MapCase cases[] = {
      {"its own size", 960, 640, 960, 640, 1, 0, 0},
      {"wide window", 1200, 600, 1200, 600, 0.9375, 150, 0},
      {"tall window: most of the room below the screen", 960, 1000, 960, 1000, 1, 0, 90},
      {"small display", 480, 320, 480, 320, 0.5, 0, 0},
      {"high-density display", 960, 640, 1920, 1280, 2, 0, 0},
      {"high density, wide", 1200, 600, 2400, 1200, 1.875, 300, 0},
  };
  for (const MapCase& c : cases) {
    const ScreenMap map = FitScreen(c.windowW, c.windowH, c.outputW, c.outputH);
    EXPECT_DOUBLE_EQ(map.scale, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(map.left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(map.top, c.top) << c.what;
    // The first corner, the centre and the last whole game pixel, so an error in either the offset
    // or the scale shows up.
    for (const Point p : {Point{0, 0}, Point{480, 320}, Point{959, 639}}) {
      const Point w = map.ToWindow(p.x, p.y);
      const Point back = map.ToGame(w.x, w.y);
      EXPECT_NEAR(back.x, p.x, 1e-9) << c.what;
      EXPECT_NEAR(back.y, p.y, 1e-9) << c.what;
    }
  }
}

// Positions are in window units, as SDL reports them. A `which` of SDL_TOUCH_MOUSEID marks a press
// that SDL synthesised from a touch.
SDL_Event Mouse(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = button;
  e.button.which = which;
  e.button.state = SDL_PRESSED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not as pixels: on the 1200-wide window
// 0.0625 is 75, which maps to (75 - 150) / 0.9375 = -80 in the game.
SDL_Event Finger(float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = touch;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero `repeat` is how SDL marks the further key-down events of a key that is held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  e.key.state = SDL_PRESSED;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

using K = InputAction::Kind;

// The defaults let a row that expects no point or object leave them out; an omitted object is
// still checked, as empty.
struct EventCase {
  const char* what;
  SDL_Event event;
  K kind;
  double x = 0, y = 0;
  const char* object = "";
};

TEST(ReadInput, TurnsEventsIntoTapsBackPressesAndQuits) {
  // A 1200 x 600 window: the screen at 0.9375, with strips 150 wide left and right that the
  // game lays controls in: a press there is a tap at a point beside the screen.
  const ScreenMap map = FitScreen(1200, 600, 1200, 600);
  const EventCase cases[] = {
      {"left button at the centre", Mouse(600, 300), K::kTap, 480, 320},
      {"left button at the top-left corner", Mouse(150, 0), K::kTap, 0, 0},
      {"on the left strip", Mouse(0, 300), K::kTap, -160, 320},
      {"on the right strip", Mouse(1125, 300), K::kTap, 1040, 320},
      {"past the window's edge", Mouse(1200, 300), K::kNone},
      {"right button", Mouse(600, 300, SDL_BUTTON_RIGHT), K::kNone},
      {"the mouse press a finger makes up", Mouse(600, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       K::kNone},
      {"finger at the centre", Finger(0.5f, 0.5f), K::kTap, 480, 320},
      {"finger on a strip", Finger(0.0625f, 0.5f), K::kTap, -80, 320},
      {"the finger a mouse makes up", Finger(0.5f, 0.5f, SDL_MOUSE_TOUCHID), K::kNone},
      {"Backspace", Key(SDLK_BACKSPACE), K::kBack},
      {"Backspace held down", Key(SDLK_BACKSPACE, 1), K::kNone},
      {"Escape", Key(SDLK_ESCAPE), K::kBack},
      {"the phone's back key", Key(SDLK_AC_BACK), K::kBack},
      {"key 1", Key(SDLK_1), K::kTapObject, 0, 0, "AllCards6"},
      {"key 2", Key(SDLK_2), K::kTapObject, 0, 0, "AllCards7"},
      {"key 3", Key(SDLK_3), K::kTapObject, 0, 0, "AllCards8"},
      {"key 4", Key(SDLK_4), K::kTapObject, 0, 0, "AllCards9"},
      {"key 5", Key(SDLK_5), K::kTapObject, 0, 0, "AllCards10"},
      {"keypad 3", Key(SDLK_KP_3), K::kTapObject, 0, 0, "AllCards8"},
      {"key 5 held down", Key(SDLK_5, 1), K::kNone},
      {"key 6", Key(SDLK_6), K::kNone},
      {"Enter", Key(SDLK_RETURN), K::kTapObject, 0, 0, "DealSpin"},
      {"Space", Key(SDLK_SPACE), K::kTapObject, 0, 0, "DealSpin"},
      {"Space held down", Key(SDLK_SPACE, 1), K::kNone},
      {"a letter", Key(SDLK_a), K::kNone},
      {"the window closed", Window(SDL_WINDOWEVENT_CLOSE), K::kQuit},
      {"the window resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), K::kNone},
      {"quit", Quit(), K::kQuit},
  };
  for (const EventCase& c : cases) {
    // The key table comes from the game itself, so the object names in the rows are checked
    // against the bindings really in use.
    const InputAction a = ReadInput(c.event, map, Game::KeyTaps());
    EXPECT_EQ(a.kind, c.kind) << c.what;
    // The point is compared for kTap alone; for the other kinds the test makes no demand on x and
    // y.
    if (c.kind == K::kTap) {
      EXPECT_NEAR(a.x, c.x, 1e-9) << c.what;
      EXPECT_NEAR(a.y, c.y, 1e-9) << c.what;
    }
    EXPECT_EQ(std::string(a.object), c.object) << c.what;
  }
}

TEST(ReadInput, PlacesTheMouseOnAHighDensityDisplay) {
  // Window units are half the output's pixels: the centre is still the centre.
  const ScreenMap map = FitScreen(600, 300, 1200, 600);
  // Window point (300, 150) is output pixel (600, 300). With scale 0.9375 and left 150 that gives
  // (600 - 150) / 0.9375 = 480 and 300 / 0.9375 = 320.
  const InputAction a = ReadInput(Mouse(300, 150), map, Game::KeyTaps());
  ASSERT_EQ(a.kind, K::kTap);
  EXPECT_NEAR(a.x, 480, 1e-9);
  EXPECT_NEAR(a.y, 320, 1e-9);
}

// A screen holding one tap-taking object, to see where the engine's taps land.
const PictureInfo kButton{1, 100, 40, 0, 0, 1};

// Carries the name that Enter and Space are bound to, and counts what reaches it: taps as they
// arrive, and back presses as the number of updates that saw one.
struct Target : Object {
  Target() : Object("DealSpin", &kButton) { takesTaps = true; }
  void OnTap(Engine&) override { ++taps; }
  void OnUpdate(Engine& e) override { backs += e.BackPressed() ? 1 : 0; }
  int taps = 0;
  int backs = 0;
};

// Filled in by kOneButton's builder, which captures nothing and so needs a global to hand the
// object to the tests. Each new screen replaces it.
Target* gTarget = nullptr;
const Screen kOneButton{"OneButton", [](Engine& e) { gTarget = &e.Create<Target>(300, 200); }};

class ApplyInputTest : public testing::Test {
 protected:
  ApplyInputTest()
      : ini_(std::make_unique<MemoryTextStorage>()),
        devices_(ini_, Game::Art()),
        engine_(state_, devices_.platform) {
    engine_.Start(kOneButton);
  }
  // The declaration order matters: members are constructed from top to bottom, devices_ takes
  // ini_, and engine_ takes both state_ and devices_.
  SimpleIniStore ini_;
  HeadlessDevices devices_;
  GlobalState state_;
  Engine engine_;
};

TEST_F(ApplyInputTest, KeysTapTheirObjectsCentreSoItsOwnGuardsDecide) {
  // The result says whether the program should quit, so a tap returns false whether or not its
  // object exists.
  EXPECT_FALSE(ApplyInput({K::kTapObject, 0, 0, "DealSpin"}, engine_));
  EXPECT_FALSE(ApplyInput({K::kTapObject, 0, 0, "AllCards6"}, engine_));  // not on this screen
  // Taps are counted only after a frame has run. A total of one also shows that the tap for the
  // absent AllCards6 did not fall on this target.
  engine_.Frame();
  EXPECT_EQ(gTarget->taps, 1);
  // A tap at a point reaches what is under it and nothing else.
  ApplyInput({K::kTap, 350, 220, {}}, engine_);
  // (10, 10) misses the target placed at (300, 200), so only the tap at (350, 220) raises the
  // count from 1 to 2.
  ApplyInput({K::kTap, 10, 10, {}}, engine_);
  engine_.Frame();
  EXPECT_EQ(gTarget->taps, 2);
}

TEST_F(ApplyInputTest, TheBackKeyIsOnePressInTheNextFrameAndQuitAsksToQuit) {
  ApplyInput({K::kBack, 0, 0, {}}, engine_);
  engine_.Frame();
  // The second frame is what proves the press does not linger: if it were still reported, backs
  // would be 2.
  engine_.Frame();
  EXPECT_EQ(gTarget->backs, 1);
  EXPECT_TRUE(ApplyInput({K::kQuit, 0, 0, {}}, engine_));
}

}  // namespace
}  // namespace velmora
