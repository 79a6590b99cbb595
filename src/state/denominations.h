// The seven denominations: cents per credit, dollars per credit, and the button of each.
#pragma once

#include <span>
#include <string_view>

namespace velmora {

struct Denomination {
  int cents;
  double dollars;
  std::string_view button;
};

std::span<const Denomination> Denominations();
// The denomination of that many cents, or nullptr.
const Denomination* FindDenomination(double cents);

}  // namespace velmora
