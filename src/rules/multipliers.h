// The next-hand multipliers that a line can earn and the names of the badges that announce them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

struct GlobalState;

// Every value a line's multiplier can take, 1 (none) first.
inline constexpr int kMultiplierValues[] = {1, 2, 3, 4, 7, 8, 10, 11, 12};

// The ones a line can earn: 1, no multiplier, has no badge.
inline constexpr std::array<int, 8> kNextMultipliers = [] {
  std::array<int, 8> earned{};
  for (std::size_t i = 0; i < earned.size(); ++i) earned[i] = kMultiplierValues[i + 1];
  return earned;
}();

// "Times2" … "Times12"; empty for any value that has no badge.
std::string_view BadgeName(int multiplier);

// At a new hand every line, played or not, takes in the multiplier it earned in the last one and
// has earned none yet for the next.
void CarryMultipliers(GlobalState& g);

}  // namespace velmora
