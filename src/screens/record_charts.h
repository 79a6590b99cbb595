// What the record's two charts show, worked out from the record's own figures: the balance
// hand by hand over this run, and how often each hand ended a line against how often perfect
// play ends a deal in it. The page draws these; tests read them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "state/global_state.h"

namespace velmora {

struct BalanceChart {
  std::vector<Point> points;  // one a balance, left to right across the area
  double low = 0;             // the balances at the area's foot and top
  double high = 0;
  int hands = 0;  // hands the points span
};

// The trail's balances spread over the area, the lowest at its foot and the highest at its
// top (a flat trail at mid height).
BalanceChart MakeBalanceChart(const BalanceTrail& trail, const Box& area);

struct EndingRow {
  int category = 0;
  std::string_view name;  // "NO WIN" for category 0
  double lines = 0;       // the player's lines that ended so
  double share = 0;       // of the player's lines, 0..1
  double perfect = 0;     // of deals played perfectly, 0..1
};

struct EndingsChart {
  int pokertype = 0;
  double bpl = 1;               // the bet per line the player has played most lines at
  int topLines = 0;             // at 10 a line, the number of lines played most there; else 0
  double lines = 0;             // the player's lines settled in this game type
  std::vector<EndingRow> rows;  // the game type's categories, the best hand first
};

EndingsChart MakeEndingsChart(const GlobalState& g, int pokertype);

// The game type the player has played most lines of (the first of equals; 1 when none).
int MostPlayedGame(const GlobalState& g);

}  // namespace velmora
