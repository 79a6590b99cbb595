// WebSession: one run of the game in the browser: its devices over the page's canvas, audio
// and local storage, the house adverts drawn above the game, and the frame loop that the
// page's animation frames drive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game.h"
#include "hosts/kit/advert_router.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_clock.h"
#include "hosts/web/web_painter.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/simple_ini_store.h"

namespace velmora {

// The local-storage key the save file lives under.
inline constexpr std::string_view kSaveKey = "savedata.ini";

class WebSession : public Host {
 public:
  WebSession();

  // Game start: the save file is read and the main menu starts; no frame runs.
  void Start() { game_.Start(); }
  // Before the first frame: paints and keeps the pictures the starting screen's objects show,
  // so that the first frame only copies them.
  void ReadyFirstScreen();

  // One animation frame of the page at `nowMs`: runs the game frames due, each painted (with
  // the advert above it) only when its picture changed, then uses what is left of the frame to get
  // pictures and sounds ready. False when the page may stop asking for animation frames: the
  // game has quit, is paused, or sleeps.
  bool AnimationFrame(double nowMs);
  // How many frames the last AnimationFrame ran and drew, beyond the still ones it stepped.
  int FramesStepped() const { return stepped_; }
  // Pictures and sounds are got ready in the time the browser says it idles, up to `ms` of
  // it: a still menu then readies the table sooner than its frames' spare time would, and
  // without delaying a frame. Until the page first calls this (a browser without such idle
  // time never does), each animation frame readies a little. False once everything is ready.
  bool ReadyWhileIdle(double ms);
  bool NeedsReadying() const { return frames_ > 0 && !ready_; }
  // While paused (the tests hold still pictures so), no frame runs and time does not count.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // A new viewport, in CSS pixels, shown at that many device pixels per CSS pixel, with the
  // device's safe-area insets: the game is laid out for its shape and drawn again at once,
  // without running a frame.
  void SetView(double width, double height, double pixelRatio, const Insets& insets = {});

  // Asleep through frames the game promised still: the page runs the next frame after
  // MsToWake(), when the next change is due, or wakes at once for any input.
  bool Sleeping() const { return asleep_; }
  double MsToWake() const;
  // Ends a sleep early, before input: the still frames that passed by `nowMs` are stepped at
  // once, so that the input reaches the frame it would have reached awake.
  void Wake(double nowMs);

  // Input, in CSS pixels of the viewport or in game-screen pixels. A shown advert takes every
  // tap and the back key first.
  void TapAt(double cssX, double cssY);
  void Tap(double x, double y);
  // The back key; false when it means nothing to the game (on the main menu), so that the
  // page leaves as the browser would.
  bool Back();
  // A key of the hosts' key table, by its row there.
  void Key(int row);

  // The page may be going away (hidden or unloaded): see Game::CreditPendingWin.
  void CreditPendingWin() { game_.CreditPendingWin(); }

  bool OnMainMenu() const;
  // The current screen, objects and game record as JSON, for tests and for anyone curious
  // (web_testing.cpp).
  std::string Inspect();
  // The screen, whether an advert shows, the names of the objects and the fields named in
  // `fields` (by commas): little enough to be asked every few frames while the page is timed.
  std::string Peek(std::string_view fields);
  // From here on the cards come from a generator seeded with `seed`, so that a test can deal
  // the same hands in every browser and compare what each shows.
  void Seed(std::uint64_t seed) { random_.Seed(seed); }

  void Quit() override { quit_ = true; }

 private:
  void StepFrame();
  // Opens the JSON of Inspect and Peek: the screen, the frames run, the advert and whether
  // everything is ready.
  void AppendScreen(std::string& out) const;
  void FollowView();
  int FramesDue(double nowMs);
  // Of `due` frames, runs the still ones of a sleep undrawn; the number left to run.
  int CatchUp(int due);
  void GetReady(double deadlineMs);

  CanvasPainter painter_;
  WebAudio audio_;
  SystemRandom random_;
  SimpleIniStore ini_;
  AdvertRouter adverts_{Game::MakeHouseAdverts()};
  Platform platform_;
  Game game_;
  View view_;
  double pixelRatio_ = 1;
  FramePacer pacer_;
  bool paused_ = false;
  bool quit_ = false;
  long frames_ = 0;
  int stepped_ = 0;
  const Screen* lastScreen_ = nullptr;
  int nextPicture_ = 0;
  int nextFrame_ = 0;
  // The canvas of that picture frame has been made, and it is to be painted next.
  bool canvasMade_ = false;
  bool ready_ = false;
  bool readyWhileIdle_ = false;
  // The still frames ahead while asleep; the frames found due on waking beyond them.
  bool asleep_ = false;
  std::int64_t still_ = 0;
  int owed_ = 0;
  double lastMs_ = 0;
};

}  // namespace velmora
