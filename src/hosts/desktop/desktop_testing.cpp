/*
 * Turns a script file into SDL input at set frames and reports on the run. Load parses the lines
 * into events sorted by frame, and has to come before Feed, which walks that list with next_, maps
 * game-screen points to the window through the ScreenMap and pushes SDL events. A shot pushes
 * nothing: ShotAfter gives its file name, which SaveShot can write to.
 */
#include "hosts/desktop/desktop_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "hosts/desktop/desktop_png.h"
#include "platform/engine.h"

namespace velmora {

namespace {

void PushMouse(const ScreenMap& map, Uint32 windowId, double x, double y) {
  const Point at = map.ToWindow(x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = windowId;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(at.x));
  e.button.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event, so the same struct can be changed and pushed again as the
  // release.
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void PushFinger(const ScreenMap& map, Uint32 windowId, double x, double y) {
  const Point at = map.ToWindow(x, y);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 1;
  // SDL gives finger positions as fractions of the window, not pixels: x 480 in a window 960 wide
  // becomes 0.5.
  e.tfinger.x = static_cast<float>(at.x / map.windowWidth);
  e.tfinger.y = static_cast<float>(at.y / map.windowHeight);
  e.tfinger.pressure = 1;
  e.tfinger.windowID = windowId;
  SDL_PushEvent(&e);
  e.type = SDL_FINGERUP;
  SDL_PushEvent(&e);
}

void PushKey(Uint32 windowId, SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = windowId;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The whole text has to be a number: 12 passes, while 12a fails at the leftover letter and Load
// takes it as an object's name.
bool ReadNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  return static_cast<bool>(in >> value) && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

bool ReadTestingOption(int argc, char** argv, int& i, TestingOptions& options) {
  const char* arg = argv[i];
  // As the last word, with no value after it, --script is not taken: the result is false and i
  // stays put.
  if (std::strcmp(arg, "--script") == 0 && i + 1 < argc) {
    options.script = argv[++i];
    return true;
  }
  if (std::strcmp(arg, "--frame-time") == 0) {
    options.frameTime = true;
    return true;
  }
  return false;
}

int LoadTestingScript(const TestingOptions& options, HostScript& script) {
  if (options.script.empty()) return 0;
  std::ifstream in(options.script);
  std::string error;
  if (!in) {
    std::fprintf(stderr, "velmora: cannot read %s\n", options.script.c_str());
    return 2;
  }
  if (!script.Load(in, error)) {
    std::fprintf(stderr, "velmora: %s: %s\n", options.script.c_str(), error.c_str());
    return 2;
  }
  return 0;
}

void ReportAdvert(bool showing, bool& wasShowing) {
  if (showing != wasShowing)
    std::fprintf(stderr, "velmora: house advert %s\n", showing ? "shown" : "closed");
  wasShowing = showing;
}

void SaveShot(SDL_Renderer* renderer, const std::string& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string error;
  // A null surface ends the test at once, so its pixels are read only when there is one.
  if (shot == nullptr || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                              shot->pixels, shot->pitch) != 0)
    error = SDL_GetError();
  else
    SavePng(shot, file, error);
  if (!error.empty())
    std::fprintf(stderr, "velmora: no shot saved in %s (%s)\n", file.c_str(), error.c_str());
  if (shot != nullptr) SDL_FreeSurface(shot);
}

bool HostScript::Load(std::istream& in, std::string& error) {
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // With no # the whole line is kept. The cut comes before any parsing, so a file or key name
    // cannot hold a #.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Event event;
    event.line = number;
    std::string command;
    // Blank and comment-only lines are skipped but still counted, so line numbers in errors match
    // the file.
    if (!(words >> event.frame)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      error = "script line " + std::to_string(number) + ": no frame number";
      return false;
    }
    words >> command;
    bool ok = event.frame >= 1;
    if (command == "tap" || command == "touch") {
      event.kind = command == "tap" ? Event::Kind::kTap : Event::Kind::kTouch;
      std::string first;
      words >> first;
      if (!ReadNumber(first, event.x))
        event.name = first;
      else
        ok = ok && static_cast<bool>(words >> event.y);
      ok = ok && !first.empty();
    } else if (command == "key") {
      // SDL key names may hold spaces, such as Left Shift, so the rest of the line is the name; a
      // tap's name is one word.
      std::string name;
      std::getline(words >> std::ws, name);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
      event.kind = Event::Kind::kKey;
      event.key = SDL_GetKeyFromName(name.c_str());
      ok = ok && event.key != SDLK_UNKNOWN;
    } else if (command == "resize") {
      event.kind = Event::Kind::kResize;
      ok = ok && static_cast<bool>(words >> event.x >> event.y) && event.x >= 1 && event.y >= 1;
    } else if (command == "shot") {
      event.kind = Event::Kind::kShot;
      std::getline(words >> std::ws, event.name);
      while (!event.name.empty() && (event.name.back() == ' ' || event.name.back() == '\r'))
        event.name.pop_back();
      ok = ok && !event.name.empty();
    } else if (command == "close") {
      event.kind = Event::Kind::kClose;
    } else {
      ok = false;
    }
    if (!ok) {
      error = "script line " + std::to_string(number) + ": cannot read '" + line + "'";
      return false;
    }
    events_.push_back(event);
  }
  // Feed stops at the first later frame, so the list has to ascend. A stable sort keeps the
  // script's order within a frame: 5, 2, 5 become 2 and then both 5s as written.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return true;
}

bool HostScript::Feed(long frame, const Engine& engine, const ScreenMap& map, Uint32 windowId,
                      std::string& error) {
  // next_ lasts between calls, so an event is not fed twice. Frames passed over are caught up:
  // after frame 7, a call for 10 also feeds events of 8 and 9. On an error next_ stays on the
  // failing event.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const Event& event = events_[next_];
    switch (event.kind) {
      case Event::Kind::kTap:
      case Event::Kind::kTouch: {
        Point at{event.x, event.y};
        if (!event.name.empty()) {
          const Object* o = engine.Find(event.name);
          if (o == nullptr) {
            error = "script line " + std::to_string(event.line) + ": no " + event.name +
                    " in frame " + std::to_string(frame);
            return false;
          }
          // Where the object shows: on a table cut into pieces, away from its own place.
          const Box box = engine.view().Shown(o->GetBox());
          at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
        if (event.kind == Event::Kind::kTap)
          PushMouse(map, windowId, at.x, at.y);
        else
          PushFinger(map, windowId, at.x, at.y);
        break;
      }
      case Event::Kind::kKey:
        PushKey(windowId, event.key);
        break;
      case Event::Kind::kResize:
        // Resizes the window itself rather than queueing an event. An id with no window is
        // ignored.
        if (SDL_Window* window = SDL_GetWindowFromID(windowId))
          SDL_SetWindowSize(window, static_cast<int>(event.x), static_cast<int>(event.y));
        break;
      case Event::Kind::kShot:
        break;
      case Event::Kind::kClose: {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = windowId;
        SDL_PushEvent(&e);
        break;
      }
    }
  }
  return true;
}

long HostScript::NextEventFrame() const {
  return next_ < events_.size() ? events_[next_].frame : std::numeric_limits<long>::max();
}

// Searches from the start rather than from next_, so a shot Feed has stepped over is still found.
// The frame must match exactly, and the first of two shots on it wins.
std::string HostScript::ShotAfter(long frame) const {
  for (const Event& event : events_)
    if (event.kind == Event::Kind::kShot && event.frame == frame) return event.name;
  return {};
}

}  // namespace velmora
