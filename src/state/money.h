// Money and numbers on screen. Money fields are kept exact to the cent: every change is
// rounded back to the nearest cent, so repeated additions of 0.01 never drift.
#pragma once

#include <algorithm>
#include <string>

namespace velmora {

struct GlobalState;

// Every figure the game holds stays below this, so that each reads exactly to the cent on
// screen and in the file; a start reads a figure past it as 0.
inline constexpr double kFigureLimit = 1e10;
// The most money a figure holds, either way: the last cent below the limit.
inline constexpr double kMoneyCeiling = 9999999999.99;

// The double nearest to a whole number of cents.
double RoundCents(double dollars);

// Adds to a money field and rounds it back to the cent. It stops at the ceiling, since a
// figure past it would read back as 0 at the next start.
inline void AddMoney(double& field, double dollars) {
  field = std::clamp(RoundCents(field + dollars), -kMoneyCeiling, kMoneyCeiling);
}

// The balance in whole credits at the table's dollar value, kept in `credits` for the
// read-out: `credit` / `denom2` to the nearest whole number, halves away from zero, worked
// out in whole cents.
void UpdateCredits(GlobalState& g);

// A number as the screen shows it: rounded to two decimals; a whole value without decimals
// ("500", "-12"), any other with two ("12.50", "-0.01"); never "-0".
std::string NumberText(double value);

// The least figure that NumberText shows as more than "0": a worth below it is not worth
// telling the player.
inline constexpr double kLeastShown = 0.005;

}  // namespace velmora
