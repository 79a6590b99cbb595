#include "save/statistics.h"

#include <utility>

#include "state/game_types.h"
#include "state/global_state.h"
#include "state/money.h"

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
// then the closing literal.
struct LineText {
  const char* label;
  double G::*figure;
  double G::*percent;
  const char* tail;
};

constexpr LineText kLineTexts[kLifetimeTexts] = {
    {"CREDITS AVAILABLE $", &G::credit, nullptr, ""},
    {"OVERALL WIN/LOSS $", &G::overall, nullptr, ""},
    {"BEST JACKPOT $", &G::bestwin, nullptr, ""},
    {"TOTAL ROYAL FLUSHES=", &G::royals, &G::royalspercent, "%"},
    {"TOTAL 4 OF A KINDS=", &G::fourofakinds, &G::fourofakindspercent, "%"},
    {"ZERO PAYBACK PERCENTAGE ", &G::gooseeggspercent, nullptr, "%"},
};

// A game type's net result: green while not below 0, red below.
StatisticsText NetResultLine(const GlobalState& g, const GameType& type) {
  const double figure = g.*type.figure;
  return {std::string(type.name) + " W/L $" + NumberText(figure), figure >= 0 ? kGreen : kRed};
}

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
  if (n > kLifetimeTexts) return NetResultLine(g, GameTypes()[n - kLifetimeTexts - 1]);
  const LineText& t = kLineTexts[n - 1];
  std::string text = t.label + NumberText(g.*t.figure);
  if (t.percent != nullptr) text += " AT " + NumberText(g.*t.percent);
  text += t.tail;
  return {std::move(text), kWhite};
}

}  // namespace velmora
