#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/piece_painter.h"
#include "platform/platform.h"

namespace velmora {

namespace {

// Exact steps for the four straight directions, so that motion never drifts off the pixel.
void Step(double speed, double direction, double& dx, double& dy) {
  double d = std::fmod(direction, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) {
    dx = speed, dy = 0;
  } else if (d == 90) {
    dx = 0, dy = -speed;
  } else if (d == 180) {
    dx = -speed, dy = 0;
  } else if (d == 270) {
    dx = 0, dy = speed;
  } else {
    const double r = d * 3.14159265358979323846 / 180.0;
    dx = speed * std::cos(r);
    dy = -speed * std::sin(r);
  }
}

// One frame of animation, the same for the frame run and for the look ahead: true when it
// ran past the last frame and wrapped.
bool Animate(double& frame, double speed, double frames) {
  frame += speed;
  // Speeds such as 0.1 do not add up exactly: ten steps make 0.9999999999999999, which
  // would show the previous frame, and wrap, one frame late.
  const double whole = std::round(frame);
  if (std::abs(frame - whole) < 1e-9) frame = whole;
  if (frame < frames) return false;
  frame = std::fmod(frame, frames);
  return true;
}

}  // namespace

void Object::OnDraw(Engine& engine, Painter& painter) {
  (void)engine;
  if (picture == nullptr) return;
  painter.Picture(picture->id, ShownFrame(), x - picture->originX, y - picture->originY);
}

void Object::Arm(Engine& engine, int timer, int frames) {
  if (frames < 1) frames = 1;
  if (suspended_) {
    left_[timer] = frames;
  } else {
    due_[timer] = engine.now() + frames;
    engine.Due(due_[timer]);
  }
}

Box Object::GetBox() const {
  if (picture == nullptr) return {};
  const double left = x - picture->originX;
  const double top = y - picture->originY;
  return {left, top, left + picture->width, top + picture->height};
}

Engine::Engine(GlobalState& state, Platform& platform) : state_(state), platform_(platform) {}
Engine::~Engine() = default;

void Engine::Start(const Screen& first) {
  pending_ = nullptr;
  StartScreen(first);
}

void Engine::SetView(const View& viewport) {
  viewport_ = viewport;
  settled_ = false;
  RefreshView();
}

void Engine::RefreshView() {
  View next =
      screen_ != nullptr && screen_->fit != nullptr ? screen_->fit(*this, viewport_) : viewport_;
  if (!(next == view_)) {
    ++events_;
    view_ = std::move(next);
    if (screen_ != nullptr && screen_->arrange != nullptr) screen_->arrange(*this);
  }
  fittedAt_ = events_;
}

void Engine::StartScreen(const Screen& screen) {
  ++events_;
  for (auto& object : objects_) object->removed_ = true;
  objects_.clear();
  taps_.clear();
  backQueued_ = false;
  screen_ = &screen;
  view_ = screen.fit != nullptr ? screen.fit(*this, viewport_) : viewport_;
  screen.build(*this);
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!objects_[i]->removed_) objects_[i]->OnScreenStart(*this);
  Compact();
}

void Engine::Frame() {
  RunFrame(true);
}

void Engine::StillFrame() {
  RunFrame(false);
}

void Engine::RunFrame(bool draw) {
  ++now_;
  const std::uint64_t events = events_;
  // A press counts from the input phase that reads it to the end of that frame; the next
  // frame's timers must not see it again.
  backPressed_ = false;
  RunTimers();
  RunInput();
  RunUpdates();
  RunMotion();
  // An overlay opened this frame may want the screen whole: it is drawn so from its first frame.
  if (events_ != fittedAt_) RefreshView();
  if (draw || events_ != events || forceRedraw_)
    Draw();
  else
    changed_ = false;
  if (pending_ != nullptr) {
    const Screen* next = pending_;
    pending_ = nullptr;
    StartScreen(*next);
  }
  Compact();
  settled_ = events_ == events;
}

void Engine::SetCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  settled_ = false;
  if (!covered) forceRedraw_ = true;
}

std::int64_t Engine::StillFrames() const {
  return std::max<std::int64_t>(0, LookAhead());
}

bool Engine::NextChangeKnown() const {
  return LookAhead() >= 0;
}

// The still frames ahead, or -1 when nothing can be promised.
std::int64_t Engine::LookAhead() const {
  if (!settled_ || pending_ != nullptr || forceRedraw_ || backQueued_ || !taps_.empty()) return -1;
  std::int64_t still = kLongestStill;
  for (const auto& owned : objects_) {
    const Object& o = *owned;
    if (o.removed_ || o.suspended_) continue;
    if (o.speed != 0 || (o.takesTouches && Touching(o))) return -1;
    // A timer due in the next frame leaves no still frame before it.
    for (int t = 0; t < kTimerCount; ++t)
      if (o.due_[t] != 0) still = std::min(still, o.due_[t] - now_ - 1);
    still = std::min(still, o.StillFor(*this));
    if (still > 0 && o.frameSpeed != 0 && o.picture != nullptr) still = StillAnimation(o, still);
  }
  return std::max<std::int64_t>(0, still);
}

// The frames, up to `within`, before the object's animation shows another frame or wraps.
std::int64_t Engine::StillAnimation(const Object& o, std::int64_t within) const {
  double frame = o.frame;
  for (std::int64_t k = 0; k < within; ++k) {
    const int shown = static_cast<int>(frame);
    if (Animate(frame, o.frameSpeed, o.picture->frames)) return k;
    // Under a cover only the wrap does anything: the frame shown is no one's to see.
    if (!covered_ && static_cast<int>(frame) != shown) return k;
  }
  return within;
}

// Whether a touch test would call the object's touch handler in the next frame.
bool Engine::Touching(const Object& o) const {
  const Box box = o.GetBox();
  for (const auto& other : objects_)
    if (other.get() != &o && !other->removed_ && !other->suspended_ &&
        box.Overlaps(other->GetBox()))
      return true;
  return false;
}

void Engine::RunTimers() {
  if (now_ < firstDue_) return;
  // Found again as the timers are looked at; any armed meanwhile lowers it as it is armed.
  firstDue_ = std::numeric_limits<std::int64_t>::max();
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    for (int t = 0; t < kTimerCount; ++t) {
      if (o.removed_ || o.suspended_) break;
      if (o.due_[t] != 0 && o.due_[t] <= now_) {
        o.due_[t] = 0;
        ++events_;
        o.OnTimer(*this, t);
      } else if (o.due_[t] != 0) {
        Due(o.due_[t]);
      }
    }
  }
}

void Engine::RunInput() {
  backPressed_ = backQueued_;
  backQueued_ = false;
  // Taps queued by a handler belong to the next frame.
  std::vector<Tap> taps;
  taps.swap(taps_);
  if (backPressed_ || !taps.empty()) ++events_;
  for (const Tap& tap : taps) {
    scratch_.clear();
    for (auto& owned : objects_) {
      Object& o = *owned;
      if (!o.removed_ && !o.suspended_ && o.takesTaps && o.GetBox().Contains(tap.x, tap.y))
        scratch_.push_back(&o);
    }
    // The recipients are fixed before the first of them handles the tap, so copy them out:
    // a handler may create objects, and the scratch list is reused.
    std::vector<Object*> recipients(scratch_);
    for (Object* o : recipients)
      if (!o->removed_) o->OnTap(*this);
  }
}

void Engine::RunUpdates() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (!o.removed_ && !o.suspended_) o.OnUpdate(*this);
  }
}

void Engine::RunMotion() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (o.removed_ || o.suspended_) continue;
    o.prevX = o.x;
    o.prevY = o.y;
    if (o.speed != 0) {
      double dx, dy;
      Step(o.speed, o.direction, dx, dy);
      o.x += dx;
      o.y += dy;
    }
    if (o.frameSpeed != 0 && o.picture != nullptr &&
        Animate(o.frame, o.frameSpeed, o.picture->frames)) {
      ++events_;
      o.OnAnimationEnd(*this);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *objects_[i];
    if (o.removed_ || o.suspended_ || !o.takesTouches) continue;
    const Box box = o.GetBox();
    for (std::size_t j = 0; j < n && !o.removed_; ++j) {
      Object& other = *objects_[j];
      if (j == i || other.removed_ || other.suspended_) continue;
      if (box.Overlaps(other.GetBox())) {
        ++events_;
        o.OnTouch(*this, other);
      }
    }
  }
}

void Engine::Draw() {
  if (!skipUnchanged_) {
    DrawWith(platform_.painter);
    changed_ = true;
    return;
  }
  // The handlers draw every frame, whatever becomes of it: only the painting is saved.
  DrawWith(drawing_);
  const bool whole = forceRedraw_;
  changed_ = whole || !(drawing_ == shown_);
  forceRedraw_ = false;
  if (!changed_) return;
  drawing_.Swap(shown_);
  if (covered_ && !whole) {
    changed_ = false;
    return;
  }
  platform_.painter.PaintChange(whole ? nullptr : &drawing_, shown_);
}

void Engine::Redraw() {
  shown_.ReplayInto(platform_.painter);
}

void Engine::DrawWith(Painter& painter) {
  painter.BeginFrame();
  if (screen_ != nullptr && screen_->backdrop != nullptr) screen_->backdrop(*this, painter);
  scratch_.clear();
  for (auto& owned : objects_)
    if (!owned->removed_ && !owned->suspended_) scratch_.push_back(owned.get());
  std::stable_sort(scratch_.begin(), scratch_.end(),
                   [](const Object* a, const Object* b) { return a->depth > b->depth; });
  PiecePainter pieces(painter, view_);
  Painter& target = view_.Cut() ? static_cast<Painter&>(pieces) : painter;
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    Object* o = scratch_[i];
    if (!o->removed_) o->OnDraw(*this, o->drawnUncut ? painter : target);
  }
  painter.EndFrame();
}

void Engine::Remove(Object& object) {
  ++events_;
  object.removed_ = true;
  dirty_ = true;
}

void Engine::RemoveNamed(std::string_view name) {
  for (auto& o : objects_)
    if (!o->removed_ && o->name == name) Remove(*o);
}

void Engine::Replace(Object& old, std::unique_ptr<Object> replacement) {
  for (auto& slot : objects_) {
    if (slot.get() == &old) {
      // The old object may be running a handler right now; keep it alive until the frame
      // ends by parking it at the back, already removed.
      ++events_;
      replacement->suspended_ = old.suspended_;
      old.removed_ = true;
      std::unique_ptr<Object> parked = std::move(slot);
      slot = std::move(replacement);
      objects_.push_back(std::move(parked));
      dirty_ = true;
      return;
    }
  }
}

void Engine::SuspendAllBut(const Object& keep) {
  ++events_;
  // A timer due in this very frame that has not fired yet keeps one frame to go.
  for (auto& owned : objects_) {
    Object& o = *owned;
    if (&o == &keep || o.removed_ || o.suspended_) continue;
    o.suspended_ = true;
    for (int t = 0; t < kTimerCount; ++t) {
      o.left_[t] = o.due_[t] == 0 ? 0 : std::max<std::int64_t>(1, o.due_[t] - now_);
      o.due_[t] = 0;
    }
  }
}

void Engine::ResumeAll() {
  ++events_;
  for (auto& owned : objects_) {
    Object& o = *owned;
    if (o.removed_ || !o.suspended_) continue;
    o.suspended_ = false;
    for (int t = 0; t < kTimerCount; ++t) {
      if (o.left_[t] != 0) Due(o.due_[t] = now_ + o.left_[t]);
      o.left_[t] = 0;
    }
  }
}

Object* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->removed_ && o->name == name) return o.get();
  return nullptr;
}

int Engine::Count(std::string_view name) const {
  int n = 0;
  for (auto& o : objects_)
    if (!o->removed_ && o->name == name) ++n;
  return n;
}

void Engine::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
}

}  // namespace velmora
