// Hands played at the top bet per line through the game's own dealing, classifier and pay
// tables, each held by its best hold, with every line carrying its earned multiplier into the
// next hand: what the multipliers add to the single-hand return, measured.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/completion_tables.h"
#include "state/global_state.h"

namespace velmora {

struct SimulationResult {
  std::int64_t hands = 0;
  double wagered = 0;  // credits
  double won = 0;      // credits
  // Half the width of the 95% confidence interval of the return.
  double half_width = 0;

  double Return() const { return wagered > 0 ? won / wagered : 0; }
};

// Called now and then with the hands played so far.
using SimulationProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// The hold to play on the table as dealt, holding.
using HoldChoice = std::function<int(const GlobalState& g)>;

// Plays `hands` hands on `lines` lines (1..3) of the game type the ready tables serve, dealing
// from a generator seeded with `seed`, so that the same seed plays the same hands. Each hand is
// held by `choose`, or without it by the best hold for the hand alone.
SimulationResult SimulatePlay(const CompletionTables& tables, int lines, std::int64_t hands,
                              std::uint64_t seed, const SimulationProgress& progress = {},
                              const HoldChoice& choose = {});

}  // namespace velmora
