// The game types as one table: everything that differs from one game type to the next. A new
// game type is one more row, with its pay table (rules/pay_table_rows.h), its net-result
// field in GlobalState (and kGameTypeCount there), its pictures and its place on the menu.
#pragma once

#include <span>
#include <string_view>

#include "art/pictures.h"
#include "rules/pay_tables.h"
#include "state/global_state.h"

namespace velmora {

struct GameType {
  int pokertype;               // the number the save file keeps: 1, 2, 3
  std::string_view name;       // "JACKS OR BETTER": on the table and over its pay table
  std::string_view shortName;  // "JOB": in its objects' names, PokerJOB and JOBPayouts
  std::span<const PayRow> payTable;
  // Fours of a kind paid by rank and kicker (FourAcesWith234 .. Four5K) rather than as one
  // FourOfAKind.
  bool foursByRank;
  double GlobalState::*figure;  // the net result of every hand of this type
  std::string_view figureKey;   // the net result's key in the save file's "stats" section
  PictureId menuPicture;        // its button on the main menu
  PictureId overlayPicture;     // its pay-table overlay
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
