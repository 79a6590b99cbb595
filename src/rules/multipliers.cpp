/*
 * Finds a multiplier's place in kNextMultipliers and reads the badge name at that place, so the
 * two lists must keep the same order.
 */
#include "rules/multipliers.h"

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

}  // namespace velmora
