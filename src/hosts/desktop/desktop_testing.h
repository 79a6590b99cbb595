// What the desktop game does for tests alone: the options only they give, and the host
// script they play it with.
//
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
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "hosts/desktop/desktop_screen_map.h"

namespace velmora {

class Engine;
class HostScript;

struct TestingOptions {
  // --script FILE: input at given frames (below); the game then never waits on a dialog.
  std::filesystem::path script;  // empty: played by hand
  // --frame-time: each turn of the loop is one frame, so a script runs as fast as it draws.
  bool frameTime = false;
};

// Takes the testing option at argv[i], with its value (i then stands on the last word it
// took); false, with nothing taken, when argv[i] is no such option.
bool ReadTestingOption(int argc, char** argv, int& i, TestingOptions& options);
// Loads the script the options name, if any: 0, or the exit status to leave with once it
// has been told on standard error that the script cannot be read.
int LoadTestingScript(const TestingOptions& options, HostScript& script);

// Scripted runs say when a house advert comes and goes, so that tests can follow it.
void ReportAdvert(bool showing, bool& wasShowing);
// What the renderer holds before it is shown, saved as a PNG; a failure is told on standard
// error.
void SaveShot(SDL_Renderer* renderer, const std::string& file);

class HostScript {
 public:
  // False, with `error` naming the line, when a line cannot be read.
  bool Load(std::istream& in, std::string& error);

  // Pushes the events of frame `frame` onto SDL's queue, for window `windowId` laid out as
  // `map` says. False, with `error`, when an event names an object that is not there.
  bool Feed(long frame, const Engine& engine, const ScreenMap& map, Uint32 windowId,
            std::string& error);
  // The frame of the next event not yet fed; none left is as far as a long can count.
  long NextEventFrame() const;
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
