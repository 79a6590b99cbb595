#include "state/money.h"

#include <cmath>
#include <cstdio>

#include "state/global_state.h"

namespace velmora {

double RoundCents(double dollars) {
  // Past this every double is a whole number of cents already, and scaling could overflow.
  if (!(std::fabs(dollars) < 1e15)) return dollars;
  const double cents = std::round(dollars * 100.0);
  const double out = cents / 100.0;
  return out == 0 ? 0.0 : out;
}

void UpdateCredits(GlobalState& g) {
  // In whole cents, so that a balance an exact half credit over a whole one always rounds
  // up: in doubles $500.15 / 0.1 falls just short of 5001.5 while $500.25 / 0.1 is 5002.5.
  if (!(std::fabs(g.credit) < 1e15) || !(g.denom2 > 0)) {
    g.credits = std::round(g.credit / g.denom2);
    return;
  }
  const long long cents = std::llround(g.credit * 100);
  const long long perCredit = std::llround(g.denom2 * 100);
  if (perCredit <= 0) {
    g.credits = std::round(g.credit / g.denom2);
    return;
  }
  const long long magnitude = (2 * std::llabs(cents) + perCredit) / (2 * perCredit);
  g.credits = static_cast<double>(cents < 0 ? -magnitude : magnitude);
}

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "0";
  const double cents = std::round(value * 100.0);
  if (cents == 0) return "0";
  // Below this a whole number of cents over 100 lies within a thousandth of a cent of its
  // decimal figure, so the integer's own digits are what the formatting below writes, at a
  // small part of its cost: a table frame writes several such figures.
  if (std::fabs(cents) < 1e15) {
    auto rest = static_cast<long long>(std::fabs(cents));
    char digits[24];
    char* const end = digits + sizeof digits;
    char* at = end;
    if (rest % 100 == 0) {
      rest /= 100;
    } else {
      for (int decimal = 0; decimal < 2; ++decimal, rest /= 10)
        *--at = static_cast<char>('0' + rest % 10);
      *--at = '.';
    }
    do {
      *--at = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    if (cents < 0) *--at = '-';
    return std::string(at, end);
  }
  char buffer[64];
  if (std::fmod(cents, 100.0) == 0) {
    std::snprintf(buffer, sizeof buffer, "%.0f", cents / 100.0);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", cents / 100.0);
  }
  return buffer;
}

}  // namespace velmora
