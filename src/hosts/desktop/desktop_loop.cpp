#include "hosts/desktop/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "hosts/desktop/desktop_audio.h"
#include "hosts/desktop/desktop_clock.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/desktop_session.h"
#include "hosts/desktop/desktop_testing.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/kit/advert_router.h"
#include "hosts/kit/frame_clock.h"
#include "platform/engine.h"

namespace velmora {

namespace {

struct LoopState {
  DesktopWindow& window;
  DesktopSession& session;
  ScreenMap map;
  bool quit = false;
  AdvertRouter& router{session.adverts()};
  // The window's picture is stale (a new size, uncovered) and must be painted again.
  bool repaint = false;
};

void Refit(LoopState& loop) {
  const ScreenMap map = loop.window.Map();
  // A minimised window may report no size at all: repainting every picture at a speck's
  // scale would only be thrown away when it comes back.
  if (map.outputWidth < 8 || map.outputHeight < 8) return;
  loop.map = loop.session.ShowIn(map);
  loop.repaint = true;
}

// While a house advert stands over the game, every tap, key and back press is the advert's:
// none of them may reach the game underneath.
bool GivenToAdvert(const InputAction& action, AdvertRouter& router) {
  if (!router.Showing()) return false;
  switch (action.kind) {
    case InputAction::Kind::kTap:
      return router.Tap(action.x, action.y);
    case InputAction::Kind::kBack:
      return router.Back();
    case InputAction::Kind::kTapObject:
      return true;
    default:
      return false;
  }
}

// Handles every event waiting: input goes to the advert or the game, a new window size to
// the painter.
void Pump(LoopState& loop) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
      Refit(loop);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      loop.repaint = true;
    const InputAction action = ReadInput(event, loop.map, Game::KeyTaps());
    if (GivenToAdvert(action, loop.router)) continue;
    if (ApplyInput(action, loop.session.game().engine)) loop.quit = true;
  }
}

// Runs one game frame; true when the renderer now holds a new picture to show.
bool StepFrame(LoopState& loop) {
  Engine& engine = loop.session.game().engine;
  engine.Frame();
  bool painted = loop.router.AfterFrame(engine, loop.session.painter());
  // The screen chose another view of the window (an overlay opened over a table cut for a
  // window held upright): the frame is painted again at that view's scale.
  if (!(engine.view() == loop.map.view)) {
    loop.map = loop.session.Follow(loop.map);
    loop.router.Repaint(engine, loop.session.painter());
    painted = true;
  }
  return painted;
}

// The last frame painted once more, with the advert over it if one shows.
void Repaint(LoopState& loop) {
  loop.router.Repaint(loop.session.game().engine, loop.session.painter());
  loop.repaint = false;
}

}  // namespace

void ShowFrame(DesktopWindow& window, DesktopSession& session) {
  LoopState loop{window, session, window.Map()};
  session.game().engine.ForceRedraw();
  StepFrame(loop);
  session.painter().Present();
}

int RunDesktopLoop(DesktopWindow& window, DesktopSession& session, HostScript* script,
                   DesktopTime& time) {
  LoopState loop{window, session, window.Map()};
  loop.map = session.ShowIn(loop.map);
  FrameClock clock(time.ticksPerSecond(), time.Now());
  long frame = 0;
  bool advertShown = false;
  bool shownFirst = false;
  std::string error;
  // Frames found due on waking beyond the still ones, to run as any other.
  int owed = 0;
  // Reading the window's events costs a few calls to the display each time: the loop leaves it
  // out where SDL's wait has just found none, and right after a frame is shown when the next
  // is not due yet, since the wait that follows reads them and returns at once on any.
  bool noneWaiting = false;
  bool shown = false;
  while (true) {
    const int due = owed + clock.FramesDue(time.Now());
    owed = 0;
    time.Step();
    if (!noneWaiting && !(shown && due == 0 && time.waits())) {
      Pump(loop);
      if (loop.quit) return 0;
    }
    noneWaiting = false;
    shown = false;
    bool painted = false;
    for (int i = 0; i < due; ++i) {
      if (script != nullptr) {
        if (!script->Feed(frame + 1, session.game().engine, loop.map,
                          SDL_GetWindowID(window.window()), error)) {
          std::fprintf(stderr, "velmora: %s\n", error.c_str());
          return 1;
        }
        Pump(loop);
        if (loop.quit) return 0;
      }
      if (loop.repaint) {
        // The frame about to run paints whole anyway.
        session.game().engine.ForceRedraw();
        loop.repaint = false;
      }
      if (StepFrame(loop)) painted = true;
      ++frame;
      if (script != nullptr) {
        ReportAdvert(session.adverts().Showing(), advertShown);
        if (const std::string file = script->ShotAfter(frame); !file.empty()) {
          // What was shown last is gone from the renderer once presented.
          if (!painted) Repaint(loop), painted = true;
          SaveShot(window.renderer(), file);
        }
      }
      if (session.quitAsked()) return 0;
    }
    if (loop.repaint) Repaint(loop), painted = true;
    if (painted) {
      session.painter().Present();
      if (!shownFirst) {
        // Scripted runs say when the first frame is on the window, so that start-up can be
        // timed from outside, the whole process included.
        if (script != nullptr) std::fprintf(stderr, "velmora: first frame shown\n");
        // Reaching a sound server can take longer than drawing the menu: the menu comes first.
        session.audio().Open();
      }
      shownFirst = true;
      shown = true;
    } else if (due == 0 && time.waits()) {
      // Asleep until the next frame is due, and on through the frames the game promises still
      // (a script's next event ends them too), or until the player does something; at least a
      // millisecond, or the last fraction of one is spent spinning. The clock makes up the
      // time overslept on the next frame.
      Engine& engine = session.game().engine;
      std::int64_t still = engine.StillFrames();
      if (script != nullptr)
        still = std::clamp<std::int64_t>(script->NextEventFrame() - frame - 1, 0, still);
      const double seconds = clock.SecondsToNext() + static_cast<double>(still) / kFrameRate;
      // Rounded up: woken a fraction of a millisecond early, the loop would only wait again.
      int wait = std::max(1, static_cast<int>(std::ceil(seconds * 1000)));
      // The sound device closes when the sounds have long ended, and the loop wakes for that.
      SdlAudio& audio = session.audio();
      const std::uint64_t ticks = SDL_GetTicks64();
      audio.Rest(ticks);
      if (const std::uint64_t rest = audio.RestAt(); rest != 0)
        wait = static_cast<int>(std::clamp<std::uint64_t>(rest - std::min(rest, ticks), 1, wait));
      noneWaiting = SDL_WaitEventTimeout(nullptr, wait) == 0;
      if (still > 0) {
        // The still frames that passed run at once, undrawn, before the event that woke the
        // loop is read: it reaches the frame it would have reached awake.
        const int passed = clock.FramesDue(time.Now(), still);
        const int quiet = static_cast<int>(std::min<std::int64_t>(passed, still));
        for (int i = 0; i < quiet; ++i) engine.StillFrame();
        frame += quiet;
        owed = passed - quiet;
      }
    }
  }
}

}  // namespace velmora
