// The hint's second answer: every hold of the deal ranked, the best first, the player's own
// hold among them, each with what it pays on this hand and what its multipliers add. A panel
// over the upper lines, so that line 1 and the hint's marks stay in sight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/hold_values.h"
#include "rules/ranked_holds.h"

namespace velmora {

class Engine;
class Painter;

inline constexpr int kRankedHoldsShown = 5;

struct HoldRankingView {
  std::vector<RankedHold> holds;
  DealtHand dealt{};
  int own = 0;               // the hold the player has made
  bool countsLater = false;  // whether multipliers count at this bet
  double stake = 0;
  std::string footer = "BLUE: YOUR HOLD   TAP HINT AGAIN TO CLOSE";
};

// A card as a small chip of its rank and suit ("10♥"), bright where it counts and faint
// where it does not, for the ranking's rows and the advice page's picker.
std::string CardText(CardCode code);
// A suit's sign, by its block (code - 1) / 13: clubs, diamonds, hearts, spades.
std::string_view SuitGlyph(int suit);
void PaintCardChip(Painter& p, double x, double y, double w, double h, CardCode code, bool bright,
                   int font);

// The hint's view of the deal on the table, for the player's own hold.
HoldRankingView TableRanking(const LongRunHolds& holds, const DealtHand& dealt, int own,
                             double stake);

// Paints the ranking with its panel's top-left corner at (x, y); the advice page paints it too.
// Narrow: as wide as the column of a phone held upright, 682 pixels, else 720.
void PaintHoldRanking(Painter& p, double x, double y, const HoldRankingView& view,
                      bool narrow = false);

void ShowHoldRanking(Engine& e, HoldRankingView view);
void HideHoldRanking(Engine& e);
bool HoldRankingShown(const Engine& e);

}  // namespace velmora
