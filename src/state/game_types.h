// The game types as one table: what the game record keeps of each. The game type's pay table
// (rules/pay_tables.cpp) and pictures (art/pictures.cpp) stand in tables of their own on the
// floors that know pay rows and pictures, each as long as this one, which the compiler checks
// against kGameTypeCount (state/game_type_count.h).
#pragma once

#include <span>
#include <string_view>

#include "state/global_state.h"

namespace velmora {

struct GameType {
  int pokertype;               // the number the save file keeps: 1, 2, 3
  std::string_view name;       // "JACKS OR BETTER": on the table and over its pay table
  std::string_view shortName;  // "JOB": in its objects' names, PokerJOB and JOBPayouts
  // Fours of a kind paid by rank and kicker (FourAcesWith234 .. Four5K) rather than as one
  // FourOfAKind.
  bool foursByRank;
  double GlobalState::*figure;  // the net result of every hand of this type
  std::string_view figureKey;   // the net result's key in the save file's "stats" section
};

// Every game type, in the order of their numbers and of the menu's buttons.
std::span<const GameType> GameTypes();
// The game type of that number, or nullptr.
const GameType* FindGameType(int pokertype);
// The game type of that number; the first for a number that names none.
const GameType& GameTypeOf(int pokertype);

// The menu button's name ("PokerJOB") and the pay-table overlay's ("JOBPayouts").
std::string_view MenuButtonName(const GameType& type);
std::string_view OverlayName(const GameType& type);

// "JACKS OR BETTER", "DOUBLE DOUBLE BONUS", "TRIPLE DOUBLE BONUS" for 1, 2, 3.
std::string_view GameName(int pokertype);
// The net-result figure of the game type being played (jacksorbetter and its two siblings).
double& GameFigure(GlobalState& g);

}  // namespace velmora
