#include "hosts/desktop/desktop_input.h"

#include "hosts/kit/key_table.h"
#include "platform/engine.h"

namespace velmora {

namespace {

InputAction TapAt(const ScreenMap& map, Point p) {
  if (!InView(map, p)) return {};
  return {InputAction::Kind::kTap, p.x, p.y, {}};
}

}  // namespace

InputAction ReadInput(const SDL_Event& event, const ScreenMap& map, std::span<const KeyTap> keys) {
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
      return TapAt(map, map.ToGame(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
      // And a mouse may arrive as a made-up finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
      return TapAt(
          map, map.ToGame(event.tfinger.x * map.windowWidth, event.tfinger.y * map.windowHeight));
    case SDL_KEYDOWN:
      // Held keys repeat; each key counts once per press.
      if (event.key.repeat != 0) return {};
      if (const KeyBinding* key = KeyByName(SDL_GetKeyName(event.key.keysym.sym))) {
        if (key->back) return {InputAction::Kind::kBack, 0, 0, {}};
        if (const std::string_view object = KeyObject(keys, *key); !object.empty())
          return {InputAction::Kind::kTapObject, 0, 0, object};
      }
      return {};
    default:
      return {};
  }
}

bool ApplyInput(const InputAction& action, Engine& engine) {
  switch (action.kind) {
    case InputAction::Kind::kTap: {
      // The point of the view the finger touched, found on the game's own screen.
      const Point at = engine.view().Meant(action.x, action.y);
      engine.QueueTap(at.x, at.y);
      return false;
    }
    case InputAction::Kind::kTapObject:
      QueueKeyTap(engine, action.object);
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
