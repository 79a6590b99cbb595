// FramePacer: the game's fixed sixty steps a second counted out of the browser's animation
// frames, whatever the display's refresh (60, 90, 120 Hz), without drift, and with a cap on
// the catching up after a stall (a hidden tab, a busy phone).
#pragma once

#include <cstdint>

namespace velmora {

class FramePacer {
 public:
  // After a stall the game skips the lost time rather than racing through it.
  static constexpr int kMaxCatchUp = 4;

  // The whole frames due at `nowMs` (an animation frame's timestamp) since the last call: 0
  // to kMaxCatchUp; the fraction left over carries on. The first call after a restart runs
  // one frame at once, so the page shows a drawn screen without waiting.
  int FramesDue(double nowMs);
  // Forgets the time before now: after a pause, play carries on from where it stood.
  void Restart() { started_ = false; }

 private:
  bool started_ = false;
  std::int64_t last_ = 0;  // microseconds
  // Elapsed microseconds times the frame rate, so that one frame costs exactly a million.
  std::int64_t owed_ = 0;
};

}  // namespace velmora
