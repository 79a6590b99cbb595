// The save file's number texts (platform/numbers.h) made with the C library's snprintf and
// strtod, for standard libraries that lack floating-point to_chars and from_chars (the one
// Debian's Emscripten ships). The browser build uses these in place of numbers.cpp; they
// give the same texts and accept the same texts, which the browser tests check against
// numbers.cpp on the desktop's compiler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The shortest fixed-notation text that reads back as the same double.
std::string PortableExactText(double value);
// The finite number the whole text spells (spaces and tabs around it, and one leading '+',
// allowed), or nothing.
std::optional<double> PortableParseNumber(std::string_view text);

}  // namespace velmora
