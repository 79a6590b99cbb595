// The next-hand multipliers that a line can earn and the names of the badges that announce them.
#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct GlobalState;

// 1, no multiplier, has no badge.
inline constexpr std::array<int, 8> kNextMultipliers = {2, 3, 4, 7, 8, 10, 11, 12};

// "Times2" … "Times12"; empty for any value that has no badge.
std::string_view BadgeName(int multiplier);

// At a new hand every line, played or not, takes in the multiplier it earned in the last one and
// has earned none yet for the next.
void CarryMultipliers(GlobalState& g);

}  // namespace velmora
