#include "platform/web/frame_pacer.h"

#include <cmath>

#include "platform/engine.h"

namespace velmora {

namespace {

constexpr std::int64_t kPerFrame = 1'000'000;

}  // namespace

int FramePacer::FramesDue(double nowMs) {
  const auto now = static_cast<std::int64_t>(std::llround(nowMs * 1000));
  if (!started_) {
    started_ = true;
    last_ = now;
    // One frame now, and half a frame more owed: on a display refreshing at sixty the calls
    // then fall in the middle of the game's frames, so the jitter of the timestamps never
    // runs two frames on one refresh and none on the next.
    owed_ = kPerFrame + kPerFrame / 2;
  }
  const std::int64_t elapsed = now > last_ ? now - last_ : 0;
  last_ = now;
  constexpr std::int64_t kCap = kPerFrame * kMaxCatchUp;
  owed_ += elapsed > kCap ? kCap : elapsed * kFrameRate;
  if (owed_ >= kCap + kPerFrame) owed_ = kCap + owed_ % kPerFrame;
  const auto frames = static_cast<int>(owed_ / kPerFrame);
  owed_ -= frames * kPerFrame;
  return frames;
}

}  // namespace velmora
