// The engine: screens, objects, timers, taps, motion, suspension and drawing order, stepped
// one frame per call. Hosts call Frame() sixty times a second; tests call it as they please.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

struct GlobalState;
struct Platform;
class Engine;

inline constexpr int kFrameRate = 60;
inline constexpr int kTimerCount = 12;

// A delay in seconds as frames: at least one, halves rounded away from zero.
constexpr int Frames(double seconds) {
  const int n = static_cast<int>(seconds * kFrameRate + 0.5);
  return n < 1 ? 1 : n;
}

// A picture: its size, the point of it that stands at the object's position, its frames.
struct PictureInfo {
  int id = 0;
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;
  int frames = 1;
};

class Object {
 public:
  explicit Object(std::string_view name, const PictureInfo* picture = nullptr)
      : name(name), picture(picture) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Handlers. A removed object gets no further call.
  virtual void OnCreate(Engine&) {}
  virtual void OnScreenStart(Engine&) {}
  virtual void OnTimer(Engine&, int /*timer*/) {}
  virtual void OnTap(Engine&) {}
  virtual void OnUpdate(Engine&) {}
  virtual void OnAnimationEnd(Engine&) {}
  virtual void OnTouch(Engine&, Object& /*other*/) {}
  // Without a drawing handler an object draws its picture frame.
  virtual void OnDraw(Engine&, Painter& painter);
  // How many frames from the next one on this object's update and drawing are sure to change
  // nothing while nothing else changes. Timers, motion and animation the engine works out by
  // itself; an object that does work of its own across frames says so here.
  virtual std::int64_t StillFor(const Engine&) const { return kStillForever; }
  static constexpr std::int64_t kStillForever = std::numeric_limits<std::int64_t>::max();

  std::string_view name;
  const PictureInfo* picture;
  double x = 0;
  double y = 0;
  double frame = 0;
  double frameSpeed = 0;
  int depth = 0;
  double speed = 0;      // pixels per frame
  double direction = 0;  // degrees, 90 = up
  double prevX = 0;      // where the object stood before this frame's motion
  double prevY = 0;
  bool takesTaps = false;
  bool takesTouches = false;  // OnTouch is called for every object its box overlaps
  // On a screen cut into pieces, drawn at the view's own places rather than moved with the
  // piece each point stands in: a panel laid out for the cut view itself. It takes no taps
  // there, since taps are found through the pieces.
  bool drawnUncut = false;

  void Arm(Engine& engine, int timer, int frames);
  void Disarm(int timer) { due_[timer] = left_[timer] = 0; }
  bool Armed(int timer) const { return due_[timer] != 0 || (suspended_ && left_[timer] != 0); }
  int ShownFrame() const { return static_cast<int>(frame); }
  void SetFrame(int f) { frame = f; }
  Box GetBox() const;
  bool removed() const { return removed_; }
  bool suspended() const { return suspended_; }

 private:
  friend class Engine;
  std::int64_t due_[kTimerCount] = {};
  std::int64_t left_[kTimerCount] = {};
  bool removed_ = false;
  bool suspended_ = false;
};

struct Screen {
  std::string_view name;
  // Creates the screen's objects from its layout; screen-start handlers run afterwards.
  void (*build)(Engine&);
  // Moves the objects whose places follow the view's shape, when the view changes.
  void (*arrange)(Engine&) = nullptr;
  // Paints what lies behind every object, over the whole view, whatever is suspended.
  void (*backdrop)(Engine&, Painter&) = nullptr;
  // The view this screen is shown in, as it stands now, for the host's view of the viewport;
  // none: that view itself. It answers to the viewport and to which objects there are, so
  // the engine asks again only after a frame in which something happened (an object made,
  // removed or turned, a timer fired, input handled) or for a new viewport.
  View (*fit)(Engine&, const View& viewport) = nullptr;
};

class Engine {
 public:
  Engine(GlobalState& state, Platform& platform);
  ~Engine();

  GlobalState& state() { return state_; }
  Platform& platform() { return platform_; }
  std::int64_t now() const { return now_; }
  const Screen* screen() const { return screen_; }

  // The view the game is laid out for: the host's view of its viewport, or the one the
  // screen makes of it (a table cut into pieces on a phone held upright). A new one
  // re-arranges the screen at once; the screen's own choice is made again before each
  // frame's drawing, so the host keeps its painter to view() after every frame.
  const View& view() const { return view_; }
  void SetView(const View& viewport);

  // The first screen of a run starts before the first frame.
  void Start(const Screen& first);
  // A screen change lands at the end of the frame in which it is asked for.
  void GoTo(const Screen& next) { pending_ = &next; }
  void Frame();

  // How many frames from the next one on are sure to fire no timer, move nothing, show what
  // the last frame showed and play nothing, so that a host may sleep through them; 0 when the
  // next frame may change something. Queued input and a frame in which anything happened end the
  // stillness; so does a long wait, after kLongestStill frames, so that a host looks in now
  // and then.
  std::int64_t StillFrames() const;
  static constexpr std::int64_t kLongestStill = 60 * kFrameRate;
  // Whether StillFrames() is a promise even at 0: nothing moves, no input waits and the last
  // frame settled, so the next change is a timer or an animation step due when it says, and a
  // host may wait for it by the clock rather than by the display.
  bool NextChangeKnown() const;
  // Runs the next frame, one that StillFrames() promised still: as Frame() does, but without
  // the drawing, which would only draw what was drawn. Should the frame do anything after all,
  // it is drawn as any other.
  void StillFrame();

  // While the host's own picture covers the whole game (an advert), a changed frame is kept
  // as the last one drawn but not painted, since none of it would show, and only what the game
  // does, not what it would show, ends a still stretch; the host paints the last frame with
  // Redraw once the cover goes, and the next frame paints whole. A forced redraw still paints.
  void SetCovered(bool covered);
  bool covered() const { return covered_; }

  // The drawing phase alone, into any painter: unsuspended objects by depth. Frame() draws
  // into the platform's painter this way; a host that shows the table some other way (a
  // screenshot) draws the same picture into its own.
  void DrawWith(Painter& painter);

  // Each frame's drawing is kept as a list and painted into the platform's painter only
  // when it differs from the last one painted; an unchanged frame paints and presents
  // nothing. True when the last frame painted.
  bool FrameChanged() const { return changed_; }
  // The next frame paints even if unchanged: for a host whose own drawing over the game (an
  // advert) or whose canvas (a resize) changed.
  void ForceRedraw() { forceRedraw_ = true; }
  // Paints the last frame drawn again, now, into the platform's painter.
  void Redraw();
  // With this off every frame paints straight into the platform's painter, as if nothing
  // were ever skipped: what the skipping is checked against.
  void SetSkipUnchanged(bool skip) { skipUnchanged_ = skip; }

  void QueueTap(double x, double y) { taps_.push_back({x, y}); }
  void QueueBack() { backQueued_ = true; }
  bool BackPressed() const { return backPressed_; }

  template <class T, class... Args>
  T& Create(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& object = *owned;
    object.x = object.prevX = x;
    object.y = object.prevY = y;
    objects_.push_back(std::move(owned));
    ++events_;
    object.OnCreate(*this);
    return object;
  }
  void Remove(Object& object);
  void RemoveNamed(std::string_view name);

  // Turns an object into another kind in its place: it keeps its position, its place in the
  // creation order and its animation speed; the new kind's creation step runs only if asked.
  template <class T, class... Args>
  T& TurnInto(Object& old, bool runCreate, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& object = *owned;
    object.x = old.x;
    object.y = old.y;
    object.prevX = old.prevX;
    object.prevY = old.prevY;
    object.frameSpeed = old.frameSpeed;
    Replace(old, std::move(owned));
    if (runCreate) object.OnCreate(*this);
    return object;
  }

  // Suspends every object but one: not updated, drawn, tapped, moved, animated or timed.
  void SuspendAllBut(const Object& keep);
  // Lets each suspended object carry on where it stood, timers with the frames they had left.
  void ResumeAll();

  Object* Find(std::string_view name) const;
  int Count(std::string_view name) const;
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
      if (!objects_[i]->removed_) f(*objects_[i]);
  }

 private:
  friend class Object;
  struct Tap {
    double x, y;
  };
  void Due(std::int64_t frame) { firstDue_ = std::min(firstDue_, frame); }
  void Replace(Object& old, std::unique_ptr<Object> replacement);
  void StartScreen(const Screen& screen);
  void RunFrame(bool draw);
  std::int64_t LookAhead() const;
  std::int64_t StillAnimation(const Object& o, std::int64_t within) const;
  bool Touching(const Object& o) const;
  void Compact();
  void RunTimers();
  void RunInput();
  void RunUpdates();
  void RunMotion();
  void RefreshView();
  void Draw();

  GlobalState& state_;
  Platform& platform_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Tap> taps_;
  std::vector<Object*> scratch_;
  const Screen* screen_ = nullptr;
  const Screen* pending_ = nullptr;
  View viewport_;
  View view_;
  std::int64_t now_ = 0;
  bool backQueued_ = false;
  bool backPressed_ = false;
  bool dirty_ = false;
  DrawList drawing_;
  DrawList shown_;
  bool skipUnchanged_ = true;
  bool changed_ = false;
  bool forceRedraw_ = true;
  bool covered_ = false;
  // Counts what can change the game outside its every-frame updates: timers fired, input
  // handled, objects made, removed, turned, suspended or resumed, screens started. A frame
  // that adds none has settled: an update answers only to the game record and its own object,
  // so the next frame runs the same way, save for what animation moves on.
  std::uint64_t events_ = 0;
  bool settled_ = false;
  // The events counted when the screen last fitted its view: while none has been added since,
  // its answer stands.
  std::uint64_t fittedAt_ = ~std::uint64_t{0};
  // No timer is due before this frame: the frames in between, most of a still table's, pass
  // no timer to look at. A timer disarmed, or gone with its object, may leave it early, which
  // costs only a look.
  std::int64_t firstDue_ = 0;
};

}  // namespace velmora
