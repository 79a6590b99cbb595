/*
 * Gives the time as ticks at a fixed rate and as a steady_clock point; on frame time both come
 * from the one count, ticks_.
 */
#include "hosts/desktop/desktop_clock.h"

#include <SDL.h>

#include "platform/engine.h"

namespace velmora {

DesktopTime DesktopTime::Real() {
  return DesktopTime(false, SDL_GetPerformanceFrequency());
}

// One tick is one game frame.
DesktopTime DesktopTime::FrameTime() {
  return DesktopTime(true, kFrameRate);
}

std::uint64_t DesktopTime::Now() const {
  return stepped_ ? ticks_ : SDL_GetPerformanceCounter();
}

std::chrono::steady_clock::time_point DesktopTime::TimePoint() const {
  if (!stepped_) return std::chrono::steady_clock::now();
  using Frame = std::chrono::duration<std::int64_t, std::ratio<1, kFrameRate>>;
  // Counted from the clock's epoch: at sixty frames a second, 90 ticks give 1.5 seconds.
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          Frame(static_cast<std::int64_t>(ticks_))));
}

}  // namespace velmora
