// The advert interlude: the summary over the table, the continue button, the wait, the
// advert, and the end of the hand that led into it.
#pragma once

#include <string_view>

namespace velmora {

class Engine;

// The veil that lies over the table while the interlude stands.
inline constexpr std::string_view kAdTransparentName = "AdTransparent";

// A hand that paid nothing leads into the interlude while an advert is ready: true when it
// does, and the interlude will end the hand.
bool StartInterludeIfReady(Engine& e);

// The table controller's interlude timers.
void InterludeTimer(Engine& e, int timer);

}  // namespace velmora
