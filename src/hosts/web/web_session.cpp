#include "hosts/web/web_session.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>

#include "hosts/kit/key_table.h"
#include "hosts/web/web_browser.h"
#include "hosts/web/web_storage.h"

namespace velmora {

namespace {

// How much of an animation frame the game may spend getting pictures and sounds ready once
// its own frames are done: well within one refresh.
constexpr double kReadyingMs = 4;
// At most this much of an idle period at a time, however long the browser offers: a browser
// may offer 50 ms while frames and touches wait, and the page keeps its pace between slices.
constexpr double kIdleSliceMs = 8;

// The pay tables, full-screen pictures of many frames, are painted when first shown: a phone
// keeps only so many screens' worth of pixels. A full-screen picture of one frame (the
// table's felt, the interlude's veil) is readied with the rest, or the screen it opens
// waits for it.
bool WorthReadying(const PictureInfo& info) {
  return info.frames == 1 || info.width * info.height < kScreenWidth * kScreenHeight;
}

// A picture this large has its canvas made in a step of its own before it is painted: on a
// slow phone the first pixels of a full-screen canvas alone take more than a frame.
bool CanvasMadeApart(const PictureInfo& info) {
  return 4 * info.width * info.height >= kScreenWidth * kScreenHeight;
}

}  // namespace

WebSession::WebSession()
    : painter_(Game::Art()),
      audio_(Game::Art()),
      ini_(std::make_unique<LocalStorageText>(std::string(kSaveKey))),
      platform_{painter_, audio_, random_, ini_, adverts_.service(), *this},
      game_(platform_) {
  adverts_.Follow([this] { return game_.CurrentGameType(); });
}

void WebSession::ReadyFirstScreen() {
  // Read from the objects, not drawn: drawing runs the screen's handlers, which the first
  // frame must find as the start left them. A picture that the first frame's own handlers
  // change is painted when drawn, as any other.
  game_.engine.ForEach([this](const Object& o) {
    if (o.picture != nullptr && !o.suspended()) painter_.Prepare(o.picture->id, o.ShownFrame());
  });
  // The screen's canvas sets up its pixels at the first call that reaches them, which then
  // falls in the start rather than in the first frame. Painting them too would only be done
  // again: that frame paints the canvas whole.
  velmora_ready_screen();
}

bool WebSession::OnMainMenu() const {
  return game_.OnMainMenu();
}

void WebSession::StepFrame() {
  game_.Frame();
  adverts_.AfterFrame(game_.engine, painter_);
  // The screen chose another view of the viewport (an overlay over a table cut for a phone
  // held upright): the frame is painted again at that view's scale.
  if (!(game_.engine.view() == view_)) {
    FollowView();
    adverts_.Repaint(game_.engine, painter_);
  }
}

int WebSession::CatchUp(int due) {
  const int quiet = static_cast<int>(std::min<std::int64_t>(due, still_));
  for (int i = 0; i < quiet; ++i) game_.engine.StillFrame();
  frames_ += quiet;
  still_ = 0;
  asleep_ = false;
  return due - quiet;
}

int WebSession::FramesDue(double nowMs) {
  // Animation frames, timers and input each bring their own time stamp; one taken earlier
  // than the last must not count that stretch twice.
  lastMs_ = std::max(lastMs_, nowMs);
  return pacer_.FramesDue(lastMs_, still_);
}

void WebSession::Wake(double nowMs) {
  if (asleep_) owed_ += CatchUp(FramesDue(nowMs));
}

double WebSession::MsToWake() const {
  // The moment the frame after the still ones is due.
  return pacer_.MsToNext() + static_cast<double>(still_) * 1000 / kFrameRate;
}

bool WebSession::AnimationFrame(double nowMs) {
  stepped_ = 0;
  if (quit_ || paused_) return false;
  const int due = owed_ + CatchUp(FramesDue(nowMs));
  owed_ = 0;
  stepped_ = due;
  for (int i = 0; i < due && !quit_; ++i) {
    StepFrame();
    ++frames_;
  }
  if (quit_) {
    velmora_quit();
    return false;
  }
  if (due > 0 && frames_ == due) velmora_first_frame();
  if (game_.engine.screen() != lastScreen_) {
    lastScreen_ = game_.engine.screen();
    velmora_screen_changed(OnMainMenu() ? 1 : 0);
  }
  // The first frame goes out as soon as it can; the readying starts with the next one.
  if (due > 0 && frames_ > 1 && !ready_ && !readyWhileIdle_)
    GetReady(emscripten_get_now() + kReadyingMs);
  // Once everything is ready, the page waits for any change it can foresee, even the next
  // frame's, by a timer: that costs it less than an animation frame.
  if (ready_ && due > 0 && game_.engine.NextChangeKnown()) {
    still_ = game_.engine.StillFrames();
    asleep_ = true;
    return false;
  }
  return true;
}

void WebSession::GetReady(double deadlineMs) {
  while (emscripten_get_now() < deadlineMs) {
    if (audio_.PrepareNext()) continue;
    const GameArt& art = Game::Art();
    if (nextPicture_ >= art.pictureCount) {
      // Every sound and picture worth it is ready: the frames from now on ask no clock.
      ready_ = true;
      return;
    }
    const PictureInfo& info = art.picture(nextPicture_);
    const bool worth = WorthReadying(info);
    if (worth && !canvasMade_ && CanvasMadeApart(info) &&
        painter_.MakeCanvas(nextPicture_, nextFrame_)) {
      canvasMade_ = true;
      continue;
    }
    canvasMade_ = false;
    if (worth) painter_.Prepare(nextPicture_, nextFrame_);
    if (!worth || ++nextFrame_ >= info.frames) {
      ++nextPicture_;
      nextFrame_ = 0;
    }
  }
}

bool WebSession::ReadyWhileIdle(double ms) {
  readyWhileIdle_ = true;
  if (NeedsReadying()) GetReady(emscripten_get_now() + std::min(ms, kIdleSliceMs));
  return NeedsReadying();
}

void WebSession::SetPaused(bool paused) {
  if (paused && !paused_) {
    Wake(emscripten_get_now());
    pacer_.Restart();
  }
  paused_ = paused;
}

void WebSession::SetView(double width, double height, double pixelRatio, const Insets& insets) {
  if (!(pixelRatio > 0)) pixelRatio = 1;
  pixelRatio_ = pixelRatio;
  game_.engine.SetView(FitView(width, height, insets));
  FollowView();
  // A resized canvas is blank until it is drawn again.
  if (frames_ != 0) adverts_.Repaint(game_.engine, painter_);
}

void WebSession::FollowView() {
  view_ = game_.engine.view();
  adverts_.SetView(view_);
  const double scale = view_.scale * pixelRatio_;
  if (scale != painter_.scale()) {
    nextPicture_ = nextFrame_ = 0;
    ready_ = false;
    canvasMade_ = false;
  }
  // Every kept picture is let go at a new scale; the ones worth it are got ready again as
  // play goes on.
  painter_.SetView(scale, std::round(view_.left * pixelRatio_), std::round(view_.top * pixelRatio_),
                   view_.area, view_.textScale);
}

void WebSession::TapAt(double cssX, double cssY) {
  const Point at = view_.ToScreen(cssX, cssY);
  Tap(at.x, at.y);
}

void WebSession::Tap(double x, double y) {
  if (!view_.area.Contains(x, y)) return;
  if (adverts_.Tap(x, y)) return;
  const Point at = view_.Meant(x, y);
  game_.engine.QueueTap(at.x, at.y);
}

bool WebSession::Back() {
  if (adverts_.Back()) return true;
  if (OnMainMenu()) return false;
  game_.engine.QueueBack();
  return true;
}

void WebSession::Key(int row) {
  const std::span<const KeyBinding> keys = KeyTable();
  if (row < 0 || row >= static_cast<int>(keys.size())) return;
  const KeyBinding& key = keys[row];
  if (key.back) {
    Back();
    return;
  }
  // Through Tap, so that a shown advert takes it first.
  if (const std::optional<Point> at = KeyTapPoint(game_.engine, KeyObject(Game::KeyTaps(), key))) {
    const Point shown = view_.Shown(at->x, at->y);
    Tap(shown.x, shown.y);
  }
}

}  // namespace velmora
