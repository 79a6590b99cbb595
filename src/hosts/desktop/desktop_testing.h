// HostScript: input for the desktop game at chosen frames, read from a file, so that tests
// can play the real program under a virtual display. Each event goes through SDL's own
// queue, so it takes the same road as a real mouse, finger or keyboard.
//
// One event a line, `#` starts a comment; frames count from 1, the first frame of the run:
//   FRAME tap NAME       a mouse press at the centre of the first object called NAME
//   FRAME tap X Y        a mouse press at a game-screen point
//   FRAME touch X Y      a finger press at a game-screen point (or NAME, as for tap)
//   FRAME key KEY        a key pressed and released (SDL's key names: Space, Return, 1, ...)
//   FRAME resize W H     the window resized to W x H
//   FRAME shot FILE      the frame as drawn, bars and all, saved as a PNG
//   FRAME close          the window's close button
#pragma once

#include <SDL.h>

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "hosts/desktop/desktop_screen_map.h"

namespace velmora {

class Engine;

class HostScript {
 public:
  // False, with `error` naming the line, when a line cannot be read.
  bool Load(std::istream& in, std::string& error);

  // Pushes the events of frame `frame` onto SDL's queue, for window `windowId` laid out as
  // `map` says. False, with `error`, when an event names an object that is not there.
  bool Feed(long frame, const Engine& engine, const ScreenMap& map, Uint32 windowId,
            std::string& error);
  // The file to save frame `frame` in once it is drawn; empty for none.
  std::string ShotAfter(long frame) const;

 private:
  struct Event {
    enum class Kind { kTap, kTouch, kKey, kResize, kShot, kClose };
    long frame = 0;
    Kind kind = Kind::kClose;
    std::string name;  // a tap or touch on this object (empty: at x, y); a shot's file
    double x = 0;
    double y = 0;
    SDL_Keycode key = SDLK_UNKNOWN;
    int line = 0;
  };
  std::vector<Event> events_;
  std::size_t next_ = 0;
};

}  // namespace velmora
