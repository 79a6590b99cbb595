// The advert interlude: the summary over the table, the continue button, the wait, the
// advert, and the end of the hand that led into it.
#pragma once

namespace velmora {

class Engine;

// Timers 3, 4 and 5 of the table's controller.
void InterludeTimer(Engine& e, int timer);

}  // namespace velmora
