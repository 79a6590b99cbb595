/*
 * Finds the badge name for a multiplier, empty when it has none, and moves earned multipliers into
 * play between hands.
 */
#include "rules/multipliers.h"

#include "state/global_state.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, kNextMultipliers.size()> kBadgeNames = {
    "Times2", "Times3", "Times4", "Times7", "Times8", "Times10", "Times11", "Times12"};

}  // namespace

std::string_view BadgeName(int multiplier) {
  for (std::size_t i = 0; i < kNextMultipliers.size(); ++i)
    if (kNextMultipliers[i] == multiplier) return kBadgeNames[i];
  return {};
}

void CarryMultipliers(GlobalState& g) {
  for (int line = 1; line <= 3; ++line) {
    // Copied before the reset, so a line that earns nothing afterwards drops to 1 at the following
    // call.
    g.*Line(line).multi = g.*Line(line).next;
    g.*Line(line).next = 1;
  }
}

}  // namespace velmora
