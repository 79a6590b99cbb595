#include "rules/play_simulation.h"

#include <cmath>
#include <limits>

#include "platform/random.h"
#include "rules/classifier.h"
#include "rules/dealing.h"
#include "rules/hold_values.h"
#include "rules/multipliers.h"
#include "rules/pay_tables.h"
#include "state/global_state.h"

namespace velmora {

namespace {

constexpr int kTopBet = 10;
constexpr std::int64_t kProgressEvery = 1 << 16;

// A carried multiplier ties each hand to the one before it, so the interval is measured on
// batches of consecutive hands, which take that in, once there are enough of them.
constexpr std::int64_t kBatch = 100;
constexpr std::int64_t kFewestBatches = 30;

// As at a DEAL press: every line takes the multiplier it earned, played or not, and the table
// is cleared.
void NewHand(GlobalState& g) {
  CarryMultipliers(g);
  for (int line = 1; line <= 3; ++line) {
    const LineFields& l = Line(line);
    g.*l.drawwin = g.*l.payout = g.*l.amount = 0;
  }
  g.aces234 = g.aces = g.twos234 = g.twos = 0;
  g.z.fill(0);
}

void Deal(GlobalState& g, Random& random) {
  for (int k = 1; k <= 5; ++k) {
    g.cardpicked = k;
    do {
      g.same = 0;
      Pick5Cards(g, random);
    } while (g.same == 1);
  }
  g.same = 0;
  g.cardpicked = 0;
}

// Holding copies a card to the same place of lines 2 and 3; the DRAW moves the others to the
// discards and completes each active line from the cards it may still receive.
void HoldAndDraw(GlobalState& g, int hold, Random& random) {
  int held = 0;
  for (int k = 1; k <= 5; ++k) {
    if ((hold >> (k - 1) & 1) == 0) continue;
    g.z[5 + k] = g.z[10 + k] = g.z[k];
    ++held;
  }
  if (held == 5) return;
  for (int k = 1; k <= 5; ++k) {
    if (g.z[5 + k] != 0) continue;
    g.z[15 + k] = g.z[k];
    g.z[k] = 0;
  }
  const int draws = (5 - held) * static_cast<int>(g.lines);
  for (int drawn = 0; drawn < draws;) {
    Pick15Cards(g, random);
    if (g.same == 1) {
      g.same = 0;
    } else {
      ++drawn;
    }
  }
}

// Each line classified and at once paid, in line order, as the flags are shared.
double Settle(GlobalState& g) {
  double won = 0;
  for (int line = 1; line <= g.lines; ++line) {
    PayoutLine(g, line);
    CalculateWinnings(g, line);
    won += g.*Line(line).amount;
  }
  return won;
}

// Mean and spread of the batches' returns, added one at a time.
struct Spread {
  std::int64_t count = 0;
  double mean = 0;
  double squares = 0;
  void Add(double x) {
    ++count;
    const double step = x - mean;
    mean += step / static_cast<double>(count);
    squares += step * (x - mean);
  }
  double HalfWidth95() const {
    if (count < 2) return std::numeric_limits<double>::infinity();
    const double n = static_cast<double>(count);
    return 1.959964 * std::sqrt(squares / (n - 1) / n);
  }
};

}  // namespace

SimulationResult SimulatePlay(const CompletionTables& tables, int lines, std::int64_t hands,
                              std::uint64_t seed, const SimulationProgress& progress,
                              const HoldChoice& choose) {
  SystemRandom random;
  random.Seed(seed);
  GlobalState g;
  g.pokertype = tables.pokertype();
  g.bpl = kTopBet;
  g.lines = lines;
  g.bet = lines * kTopBet;
  for (int line = 1; line <= 3; ++line) g.*Line(line).next = 1;

  const std::int64_t batch = hands >= kBatch * kFewestBatches ? kBatch : 1;
  Spread spread;
  double batch_won = 0;
  SimulationResult result;
  for (std::int64_t hand = 1; hand <= hands; ++hand) {
    NewHand(g);
    Deal(g, random);
    HoldAndDraw(g, choose ? choose(g) : TableHoldValues(tables, g).best, random);
    const double won = Settle(g);
    result.won += won;
    result.wagered += g.bet;
    batch_won += won;
    if (hand % batch == 0) {
      spread.Add(batch_won / (static_cast<double>(batch) * g.bet));
      batch_won = 0;
    }
    if (progress && hand % kProgressEvery == 0) progress(hand, hands);
  }
  result.hands = hands;
  result.half_width = spread.HalfWidth95();
  if (progress) progress(hands, hands);
  return result;
}

}  // namespace velmora
