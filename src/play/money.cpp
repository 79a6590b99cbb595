#include "play/money.h"

#include <cmath>
#include <cstdio>

#include "play/global_state.h"

namespace velmora {

double RoundCents(double dollars) {
  // Past this every double is a whole number of cents already, and scaling could overflow.
  if (!(std::fabs(dollars) < 1e15)) return dollars;
  const double cents = std::round(dollars * 100.0);
  const double out = cents / 100.0;
  return out == 0 ? 0.0 : out;
}

void UpdateCredits(GlobalState& g) {
  g.credits = std::round(g.credit / g.denom2);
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
