// FramePacer: the hosts' frame clock fed with the browser's animation-frame timestamps.
#pragma once

#include <cstdint>

#include "hosts/kit/frame_clock.h"

namespace velmora {

class FramePacer {
 public:
  static constexpr int kMaxCatchUp = FrameClock::kMaxCatchUp;

  // The whole frames due at `nowMs` (an animation frame's timestamp) since the last call: 0
  // to kMaxCatchUp; the fraction left over carries on. The first call after a restart runs
  // one frame at once, so the page shows a drawn screen without waiting.
  int FramesDue(double nowMs, std::int64_t still = 0);
  // Milliseconds until the next frame is due, as of the last call.
  double MsToNext() const { return clock_.SecondsToNext() * 1000; }
  // Forgets the time before now: after a pause, play carries on from where it stood.
  void Restart() { clock_.Restart(); }

 private:
  // Counted in microseconds.
  FrameClock clock_{1'000'000};
};

}  // namespace velmora
