// Numbers as text in files and tool output: the shortest fixed-notation text that reads back
// as the same double, never an exponent and never the locale's decimal comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

std::string ExactText(double value);
// The finite number the whole text spells, or nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace velmora
