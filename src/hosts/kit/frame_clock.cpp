#include "hosts/kit/frame_clock.h"

#include "platform/engine.h"

namespace velmora {

FrameClock::FrameClock(std::uint64_t ticksPerSecond, std::uint64_t now)
    : perSecond_(ticksPerSecond) {
  StartAt(now);
}

// The first frame is due at once: start-up ends on a drawn screen, not on a blank one.
// Half a frame more is owed from the start, so that on a display refreshing at sixty the
// calls fall in the middle of the game's frames: the jitter of a refresh then never runs
// two frames on one refresh and none on the next.
void FrameClock::StartAt(std::uint64_t now) {
  started_ = true;
  last_ = now;
  owed_ = perSecond_ + perSecond_ / 2;
}

int FrameClock::FramesDue(std::uint64_t now, std::int64_t still) {
  if (!started_) StartAt(now);
  const std::uint64_t elapsed = now > last_ ? now - last_ : 0;
  last_ = now;
  const std::uint64_t cap = perSecond_ * (kMaxCatchUp + static_cast<std::uint64_t>(still));
  // Capped before multiplying, so that even a stall of days cannot overflow.
  owed_ += elapsed > cap ? cap : elapsed * kFrameRate;
  if (owed_ >= cap + perSecond_) owed_ = cap + owed_ % perSecond_;
  const auto frames = static_cast<int>(owed_ / perSecond_);
  owed_ -= frames * perSecond_;
  return frames;
}

double FrameClock::SecondsToNext() const {
  return static_cast<double>(perSecond_ - owed_) / (static_cast<double>(perSecond_) * kFrameRate);
}

}  // namespace velmora
