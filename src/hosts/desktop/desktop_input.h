// What the desktop's input means to the game: a mouse button or finger going down on the
// game screen is a tap, Backspace, Escape and the phone's back key are the back key, and a
// few keys stand in for taps on the cards and the DEAL/DRAW button.
#pragma once

#include <SDL.h>

#include <span>
#include <string_view>

#include "hosts/desktop/desktop_screen_map.h"
#include "platform/key_tap.h"

namespace velmora {

class Engine;

struct InputAction {
  enum class Kind {
    kNone,
    kTap,        // at (x, y) on the 960 x 640 game screen
    kTapObject,  // at the centre of the first object called `object`
    kBack,
    kQuit,
  };
  Kind kind = Kind::kNone;
  double x = 0;
  double y = 0;
  std::string_view object;
};

// Reads one event, with the window laid out as `map` says and the keys meaning what the
// game's key taps say. A press on the bars beside the game screen is nothing.
InputAction ReadInput(const SDL_Event& event, const ScreenMap& map, std::span<const KeyTap> keys);

// Hands the action to the engine as the game's own input: taps are queued at their point
// (keys at the centre of their object's box, so that the object's own guards decide), the
// back key as one press. Returns true when the action asks the program to quit.
bool ApplyInput(const InputAction& action, Engine& engine);

}  // namespace velmora
