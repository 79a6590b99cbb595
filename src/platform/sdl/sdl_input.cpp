#include "platform/sdl/sdl_input.h"

#include "platform/engine.h"

namespace velmora {

namespace {

struct KeyTap {
  SDL_Keycode key;
  std::string_view object;
};

// Keys 1 to 5 hold or free the cards of line 1, left to right; Enter and Space press
// DEAL/DRAW.
constexpr KeyTap kKeyTaps[] = {
    {SDLK_1, "AllCards6"},     {SDLK_2, "AllCards7"},     {SDLK_3, "AllCards8"},
    {SDLK_4, "AllCards9"},     {SDLK_5, "AllCards10"},    {SDLK_KP_1, "AllCards6"},
    {SDLK_KP_2, "AllCards7"},  {SDLK_KP_3, "AllCards8"},  {SDLK_KP_4, "AllCards9"},
    {SDLK_KP_5, "AllCards10"}, {SDLK_RETURN, "DealSpin"}, {SDLK_KP_ENTER, "DealSpin"},
    {SDLK_SPACE, "DealSpin"},
};

constexpr SDL_Keycode kBackKeys[] = {SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_AC_BACK};

InputAction TapAt(Point p) {
  if (!OnGameScreen(p)) return {};
  return {InputAction::Kind::kTap, p.x, p.y, {}};
}

}  // namespace

InputAction ReadInput(const SDL_Event& event, const ScreenMap& map) {
  switch (event.type) {
    case SDL_QUIT:
      return {InputAction::Kind::kQuit, 0, 0, {}};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return {InputAction::Kind::kQuit, 0, 0, {}};
      return {};
    case SDL_MOUSEBUTTONDOWN:
      // A finger also arrives as a made-up mouse press; the finger event alone counts.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return {};
      return TapAt(map.ToGame(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
      // And a mouse may arrive as a made-up finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
      return TapAt(
          map.ToGame(event.tfinger.x * map.windowWidth, event.tfinger.y * map.windowHeight));
    case SDL_KEYDOWN:
      // Held keys repeat; each key counts once per press.
      if (event.key.repeat != 0) return {};
      for (SDL_Keycode key : kBackKeys)
        if (event.key.keysym.sym == key) return {InputAction::Kind::kBack, 0, 0, {}};
      for (const KeyTap& k : kKeyTaps)
        if (event.key.keysym.sym == k.key) return {InputAction::Kind::kTapObject, 0, 0, k.object};
      return {};
    default:
      return {};
  }
}

bool ApplyInput(const InputAction& action, Engine& engine) {
  switch (action.kind) {
    case InputAction::Kind::kTap:
      engine.QueueTap(action.x, action.y);
      return false;
    case InputAction::Kind::kTapObject:
      if (const Object* o = engine.Find(action.object)) {
        const Box box = o->GetBox();
        engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      }
      return false;
    case InputAction::Kind::kBack:
      engine.QueueBack();
      return false;
    case InputAction::Kind::kQuit:
      return true;
    case InputAction::Kind::kNone:
      return false;
  }
  return false;
}

}  // namespace velmora
