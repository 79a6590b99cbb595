#include "hosts/web/portable_numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

// Digits and exponent of the shortest scientific text that reads back as `value` (> 0):
// value ≈ 0.d1 d2 d3 … × 10^(point).
struct Shortest {
  std::string digits;
  int point = 0;
};

Shortest ShortestDigits(double value) {
  char buffer[64];
  for (int precision = 0; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (precision < 17 && std::strtod(buffer, nullptr) != value) continue;
    Shortest out;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') out.digits += *p;
    out.point = std::atoi(p + 1) + 1;
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
  }
  return {};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the text is a plain decimal number: an optional minus, digits with an optional
// point (at least one digit in all), an optional exponent.
bool IsDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::string PortableExactText(double value) {
  if (value == 0) return "0";  // never "-0"
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string out = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  // Beyond 2^53 a double is a whole number that may need more digits than the shortest
  // scientific form has: fixed notation then writes it out exactly.
  if (magnitude >= 9007199254740992.0) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return out + buffer;
  }
  const Shortest s = ShortestDigits(magnitude);
  const int n = static_cast<int>(s.digits.size());
  if (s.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-s.point), '0');
    out += s.digits;
  } else if (s.point >= n) {
    out += s.digits;
    out.append(static_cast<std::size_t>(s.point - n), '0');
  } else {
    out += s.digits.substr(0, static_cast<std::size_t>(s.point));
    out += '.';
    out += s.digits.substr(static_cast<std::size_t>(s.point));
  }
  return out;
}

std::optional<double> PortableParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (!IsDecimal(text)) return std::nullopt;
  const std::string owned(text);
  errno = 0;
  const double value = std::strtod(owned.c_str(), nullptr);
  // Too large for a double, or so small that nothing of it is left.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace velmora
