// The browser build's numbers.h: the portable texts in place of numbers.cpp, whose to_chars
// and from_chars Emscripten's standard library lacks for floating point.
#include "hosts/web/portable_numbers.h"
#include "platform/numbers.h"

namespace velmora {

std::string ExactText(double value) {
  return PortableExactText(value);
}

std::optional<double> ParseNumber(std::string_view text) {
  return PortableParseNumber(text);
}

}  // namespace velmora
