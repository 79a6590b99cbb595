// The browser host's entry points: what the page's script calls once the game may start
// (the lock against a second copy is held) and for each input, resize and animation frame.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "hosts/kit/key_table.h"
#include "hosts/web/web_browser.h"
#include "hosts/web/web_session.h"

namespace {

std::unique_ptr<velmora::WebSession> session;
velmora::Insets insets;
// Whether the page asks for animation frames; the timer that wakes a sleeping game, and
// whether it runs the frame after one that left the next unforeseen.
bool looping = false;
long wakeTimer = 0;
bool settling = false;

void AskForFrames();
void ReadyWhenIdle();

void OnWakeTimer(void*);

// A timer for the moment the next frame is due. Browsers count a timer's delay in whole
// milliseconds, dropping the fraction, so it is rounded up: a timer a little early finds
// the frame not yet due.
void WakeAtNextChange() {
  wakeTimer = emscripten_set_timeout(OnWakeTimer, std::ceil(session->MsToWake()), nullptr);
}

// Still: no animation frame is asked for until the next change or any input.
void SleepIfStill() {
  if (session != nullptr && session->Sleeping()) WakeAtNextChange();
}

// The change a sleep waited for is run and painted from the timer itself: a single changed
// frame needs no animation frame, and the browser shows it at its next refresh.
void OnWakeTimer(void*) {
  wakeTimer = 0;
  if (session == nullptr) return;
  // A hidden page runs no frames, as it gets no animation frames: the one asked for comes
  // when the page is shown again. Asked of the document alone, as it is on every wake.
  if (EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0) {
    AskForFrames();
    return;
  }
  const bool awake = session->AnimationFrame(emscripten_get_now());
  ReadyWhenIdle();
  if (!awake) {
    settling = false;
    SleepIfStill();
    return;
  }
  // A timer still early ran no frame but the still ones: it is set again for the frame's
  // time. A frame that did something (a timer fired, an animation wrapped) leaves the next
  // one unforeseen: that one comes by a timer too, as the two or three animation frames it
  // would take cost more. A game that still cannot say when it next changes is moving, and
  // goes back to the display's frames.
  const bool ran = session->FramesStepped() > 0;
  if (ran && settling) {
    settling = false;
    AskForFrames();
    return;
  }
  settling = settling || ran;
  WakeAtNextChange();
}

EM_BOOL OnAnimationFrame(double time, void*) {
  const bool awake = session != nullptr && session->AnimationFrame(time);
  ReadyWhenIdle();
  if (awake) return EM_TRUE;
  looping = false;
  SleepIfStill();
  return EM_FALSE;
}

// What is left to ready waits for the browser's idle time, asked for once at a time; a
// browser without it leaves the readying to the animation frames.
bool idleAsked = false;
bool idleMissing = false;
void ReadyWhenIdle() {
  if (idleAsked || idleMissing || session == nullptr || !session->NeedsReadying()) return;
  idleAsked = velmora_request_idle() != 0;
  idleMissing = !idleAsked;
}

void AskForFrames() {
  if (looping || session == nullptr || session->paused()) return;
  looping = true;
  emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
}

// Before any input reaches a sleeping game, the frames that passed are stepped, and the page
// asks for animation frames again.
void Wake() {
  if (session == nullptr) return;
  if (wakeTimer != 0) emscripten_clear_timeout(wakeTimer);
  wakeTimer = 0;
  settling = false;
  session->Wake(emscripten_get_now());
  AskForFrames();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_start(double width, double height, double pixelRatio,
                                        int paused) {
  if (session != nullptr) return;
  session = std::make_unique<velmora::WebSession>();
  session->SetView(width, height, pixelRatio, insets);
  session->SetPaused(paused != 0);
  session->Start();
  // The pictures the first frame shows are painted now, in the task that starts the game,
  // rather than in the first animation frame: that frame then only copies them, and comes as
  // soon as the display can take it.
  session->ReadyFirstScreen();
  AskForFrames();
}

EMSCRIPTEN_KEEPALIVE void velmora_idle(double ms) {
  idleAsked = false;
  if (session != nullptr && session->ReadyWhileIdle(ms)) ReadyWhenIdle();
}

EMSCRIPTEN_KEEPALIVE void velmora_resize(double width, double height, double pixelRatio) {
  if (session == nullptr) return;
  Wake();
  session->SetView(width, height, pixelRatio, insets);
}

// The safe-area insets, in CSS pixels, for the next start or resize.
EMSCRIPTEN_KEEPALIVE void velmora_insets(double top, double right, double bottom, double left) {
  insets = {top, right, bottom, left};
}

EMSCRIPTEN_KEEPALIVE void velmora_pause(int paused) {
  if (session == nullptr) return;
  Wake();
  session->SetPaused(paused != 0);
  AskForFrames();
}

// A tap at a point of the viewport, in CSS pixels.
EMSCRIPTEN_KEEPALIVE void velmora_seed(double seed) {
  if (session != nullptr) session->Seed(static_cast<std::uint64_t>(seed));
}

EMSCRIPTEN_KEEPALIVE void velmora_tap(double x, double y) {
  if (session == nullptr) return;
  Wake();
  session->TapAt(x, y);
}

EMSCRIPTEN_KEEPALIVE void velmora_credit_pending_win() {
  if (session != nullptr) session->CreditPendingWin();
}

EMSCRIPTEN_KEEPALIVE int velmora_back() {
  if (session == nullptr) return 0;
  Wake();
  return session->Back() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void velmora_key(int key) {
  if (session == nullptr) return;
  Wake();
  session->Key(key);
}

// The keys the game answers to, for the page's script: {"CODE": ROW}, negative for back.
EMSCRIPTEN_KEEPALIVE const char* velmora_key_table() {
  static const std::string table = velmora::KeyTableJson(velmora::Game::KeyTaps());
  return table.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* velmora_inspect() {
  static std::string text;
  text = session != nullptr ? session->Inspect() : "null";
  return text.c_str();
}

// `fields` comes from the page's script, which leaves it to be freed here.
EMSCRIPTEN_KEEPALIVE const char* velmora_peek(char* fields) {
  static std::string text;
  text = session != nullptr ? session->Peek(fields) : "null";
  std::free(fields);
  return text.c_str();
}

}  // extern "C"
