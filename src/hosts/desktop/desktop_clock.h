// DesktopTime: where the desktop's time comes from. Played by hand it is the performance
// counter; a scripted test may ask for frame time instead, which moves on one game frame each
// time the loop turns, so that a long scripted run takes only as long as its frames take to
// draw while the frame clock and the house adverts see the time they would have seen.
#pragma once

#include <chrono>
#include <cstdint>

namespace velmora {

class DesktopTime {
 public:
  static DesktopTime Real();
  static DesktopTime FrameTime();

  std::uint64_t ticksPerSecond() const { return perSecond_; }
  std::uint64_t Now() const;
  // Frame time moves on by one frame; real time moves by itself, and this does nothing.
  void Step() {
    if (stepped_) ++ticks_;
  }
  // Whether the loop may rest until the next frame is due: never on frame time.
  bool waits() const { return !stepped_; }
  // Now, as the house adverts count time.
  std::chrono::steady_clock::time_point TimePoint() const;

 private:
  DesktopTime(bool stepped, std::uint64_t perSecond) : stepped_(stepped), perSecond_(perSecond) {}
  bool stepped_;
  std::uint64_t perSecond_;
  std::uint64_t ticks_ = 0;
};

}  // namespace velmora
