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
  char buffer[64];
  if (std::fmod(cents, 100.0) == 0) {
    std::snprintf(buffer, sizeof buffer, "%.0f", cents / 100.0);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", cents / 100.0);
  }
  return buffer;
}

}  // namespace velmora
