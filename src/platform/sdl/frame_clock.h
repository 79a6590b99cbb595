// FrameClock: the game's fixed sixty steps a second, counted out of real time whatever the
// display's refresh, without drift, and with a cap on the catching up after a stall.
#pragma once

#include <cstdint>

namespace velmora {

class FrameClock {
 public:
  // After a stall (a dragged window, a suspended laptop) the game skips the lost time
  // rather than racing through it: at most this many frames run at once.
  static constexpr int kMaxCatchUp = 4;

  // `ticksPerSecond` is the frequency of the counter that `now` values come from.
  FrameClock(std::uint64_t ticksPerSecond, std::uint64_t now);

  // The whole frames due since the last call (0 to kMaxCatchUp); the fraction left over
  // carries on to the next call.
  int FramesDue(std::uint64_t now);
  // Seconds until the next frame is due, as of the last call.
  double SecondsToNext() const;

 private:
  std::uint64_t perSecond_;
  std::uint64_t last_;
  // Elapsed ticks times the frame rate, so a frame costs exactly perSecond_ of it.
  std::uint64_t owed_;
};

}  // namespace velmora
