// The advert interlude: the summary over the table, the continue button, the wait, the
// advert, and the end of the hand that led into it.
#pragma once

#include <string_view>

namespace velmora {

class Engine;
class Object;

// The interlude runs on three timers of the object that carries it, the table's controller,
// which hands them on here.
enum InterludeTimer : int {
  kInterludeStart = 3,  // the summary and the continue button laid over the table
  kShowAdvert = 4,      // the advert shown, a while after the continue tap
  kInterludeEnd = 5,    // the interlude taken away and the hand ended
};

// The veil that lies over the table while the interlude stands.
inline constexpr std::string_view kAdTransparentName = "AdTransparent";

// A hand that paid nothing leads into the interlude while an advert is ready: true when it
// does, and the interlude will end the hand. `carrier` runs the interlude's timers.
bool StartInterludeIfReady(Engine& e, Object* carrier);

// One of the interlude's timers, fired on its carrier.
void RunInterludeTimer(Engine& e, Object& carrier, int timer);

}  // namespace velmora
