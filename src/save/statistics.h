// The lifetime figures as the main menu shows them: the three percentages of hands dealt and
// the texts of the rotating statistics line.
#pragma once

#include <string>

#include "platform/painter.h"
#include "state/global_state.h"

namespace velmora {

// Six texts of lifetime figures, then one net result for each game type.
inline constexpr int kLifetimeTexts = 6;
inline constexpr int kStatisticsTexts = kLifetimeTexts + kGameTypeCount;

struct StatisticsText {
  std::string text;
  Colour colour = kWhite;
};

// Brings royalspercent, fourofakindspercent and gooseeggspercent up to date from their counts
// and spins. A count of 0 leaves its percentage as it stands.
void UpdatePercentages(GlobalState& g);

// Text n (1..kStatisticsTexts) of the statistics line in its colour; an empty text for any other n.
StatisticsText StatisticsLine(const GlobalState& g, int n);

}  // namespace velmora
