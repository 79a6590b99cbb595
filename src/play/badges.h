// The multiplier badges: still beside their line from the settlement, falling and shining
// from the next deal, at rest above their Stopper, gone when a new deal finds them there.
#pragma once

namespace velmora {

class Engine;

// Creates the badge of a next-hand multiplier at its line's badge place.
void CreateBadge(Engine& e, int multiplier, int line);
// Sets every badge on the table falling and animating.
void DropBadges(Engine& e);

}  // namespace velmora
