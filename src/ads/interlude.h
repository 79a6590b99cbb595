// The advert interlude: the summary over the table, the continue button, the wait, the
// advert, and the end of the hand that led into it.
#pragma once

#include <string_view>

namespace velmora {

class Engine;

// The veil that lies over the table while the interlude stands.
inline constexpr std::string_view kAdTransparentName = "AdTransparent";

// The table controller's interlude timers.
void InterludeTimer(Engine& e, int timer);

}  // namespace velmora
