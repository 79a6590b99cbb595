// The relative values of the multiplier chain of every game type, bet per line that carries a
// multiplier, and number of lines, solved ahead by velmora-analyze --write-table and kept in
// the source, so that the hint costs nothing at game start.
#pragma once

#include <span>

#include "rules/multiplier_chain.h"

namespace velmora {

struct StoredChain {
  int pokertype;
  int bpl;
  int lines;
  double gain;     // credits won per hand by the best long-run play
  BySum relative;  // by multiplier sum, 0 with every line at 1
};

std::span<const StoredChain> StoredChains();

// The chain of a game type, bet per line and number of lines, or nullptr where no multiplier
// counts (bets per line 1 to 4) or the figures are unknown.
const StoredChain* FindStoredChain(int pokertype, int bpl, int lines);

}  // namespace velmora
