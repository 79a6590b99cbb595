#include "save/statistics.h"

#include <utility>

#include "play/global_state.h"
#include "play/money.h"

namespace velmora {

namespace {

using G = GlobalState;

struct Percentage {
  double G::*count;
  double G::*percent;
};

constexpr Percentage kPercentages[] = {
    {&G::royals, &G::royalspercent},
    {&G::fourofakinds, &G::fourofakindspercent},
    {&G::gooseeggs, &G::gooseeggspercent},
};

// One text of the line: the label, the figure, then " AT " and a percentage where there is one,
// then the closing literal. Win/loss figures show green while not below 0, red below.
struct LineText {
  const char* label;
  double G::*figure;
  double G::*percent;
  const char* tail;
  bool winLoss;
};

constexpr LineText kLineTexts[kStatisticsTexts] = {
    {"CREDITS AVAILABLE $", &G::credit, nullptr, "", false},
    {"OVERALL WIN/LOSS $", &G::overall, nullptr, "", false},
    {"BEST JACKPOT $", &G::bestwin, nullptr, "", false},
    {"TOTAL ROYAL FLUSHES=", &G::royals, &G::royalspercent, "%", false},
    {"TOTAL 4 OF A KINDS=", &G::fourofakinds, &G::fourofakindspercent, "%", false},
    {"ZERO PAYBACK PERCENTAGE ", &G::gooseeggspercent, nullptr, "%", false},
    {"JACKS OR BETTER W/L $", &G::jacksorbetter, nullptr, "", true},
    {"DOUBLE DOUBLE BONUS W/L $", &G::doubledoublebonus, nullptr, "", true},
    {"TRIPLE DOUBLE BONUS W/L $", &G::tripledoublebonus, nullptr, "", true},
};

}  // namespace

void UpdatePercentages(GlobalState& g) {
  for (const Percentage& p : kPercentages) {
    if (g.*p.count <= 0) continue;
    // The game counts a hand before anything in it, so spins is at least 1 here; only an
    // edited save file can say otherwise, and dividing by its 0 would show nonsense.
    g.*p.percent = g.spins > 0 ? g.*p.count / g.spins * 100 : 0;
  }
}

StatisticsText StatisticsLine(const GlobalState& g, int n) {
  if (n < 1 || n > kStatisticsTexts) return {"", kWhite};
  const LineText& t = kLineTexts[n - 1];
  const double figure = g.*t.figure;
  std::string text = t.label + NumberText(figure);
  if (t.percent != nullptr) text += " AT " + NumberText(g.*t.percent);
  text += t.tail;
  const Colour colour = !t.winLoss ? kWhite : figure >= 0 ? kGreen : kRed;
  return {std::move(text), colour};
}

}  // namespace velmora
