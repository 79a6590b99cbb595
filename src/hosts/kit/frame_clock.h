// FrameClock: the game's fixed sixty steps a second counted out of real time, whatever the
// display's refresh (a desktop's loop, a browser's animation frames at 60, 90 or 120 Hz),
// without drift, and with a cap on the catching up after a stall. Every host keeps time so.
#pragma once

#include <cstdint>

namespace velmora {

class FrameClock {
 public:
  // After a stall (a dragged window, a suspended laptop, a hidden tab, a busy phone) the
  // game skips the lost time rather than racing through it: at most this many frames run
  // at once.
  static constexpr int kMaxCatchUp = 4;

  // `ticksPerSecond` is the frequency of the counter that `now` values come from. Time
  // starts counting at the first FramesDue call.
  explicit FrameClock(std::uint64_t ticksPerSecond) : perSecond_(ticksPerSecond) {}
  // The same, started at `now`.
  FrameClock(std::uint64_t ticksPerSecond, std::uint64_t now);

  // The whole frames due since the last call (0 to kMaxCatchUp); the fraction left over
  // carries on to the next call. The first call after a start runs one frame at once, so
  // that a host shows a drawn screen without waiting.
  int FramesDue(std::uint64_t now) { return FramesDue(now, 0); }
  // The same after sleeping through `still` frames that the game promised still: they are
  // owed beyond the cap, since they were due before any stall and stepping them costs nothing
  // that shows.
  int FramesDue(std::uint64_t now, std::int64_t still);
  // Seconds until the next frame is due, as of the last call.
  double SecondsToNext() const;
  // Forgets the time before the next call: after a pause, play carries on from where it
  // stood.
  void Restart() { started_ = false; }

 private:
  void StartAt(std::uint64_t now);

  std::uint64_t perSecond_;
  bool started_ = false;
  std::uint64_t last_ = 0;
  // Elapsed ticks times the frame rate, so a frame costs exactly perSecond_ of it.
  std::uint64_t owed_ = 0;
};

}  // namespace velmora
