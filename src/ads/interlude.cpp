#include "ads/interlude.h"

#include "platform/engine.h"

namespace velmora {

void InterludeTimer(Engine&, int) {}

}  // namespace velmora
