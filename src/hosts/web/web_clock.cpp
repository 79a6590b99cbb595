#include "hosts/web/web_clock.h"

#include <cmath>
#include <cstdint>

namespace velmora {

int FramePacer::FramesDue(double nowMs, std::int64_t still) {
  // Timestamps count from the page's start, never below zero.
  const double us = nowMs > 0 ? nowMs * 1000 : 0;
  return clock_.FramesDue(static_cast<std::uint64_t>(std::llround(us)), still);
}

}  // namespace velmora
