// GlobalState: the one record of every value the game keeps beyond one handler.
// Every number is a double; counts, codes and flags are whole numbers in that type.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_type_count.h"
#include "state/player_record.h"

namespace velmora {

class CompletionTables;

// Every numeric field but the slot table, group by group. X(name) for each.
// clang-format off
#define VELMORA_SETTINGS_FIELDS(X) \
  X(denom) X(speedpick) X(pokertype) X(music) X(theme) X(firstlaunch)
#define VELMORA_BALANCE_FIELDS(X) \
  X(credit) X(denom2) X(credits) X(showcredits) X(lines) X(bpl) X(bet)
#define VELMORA_LIFETIME_FIELDS(X) \
  X(overall) X(spins) X(wins) X(bestwin) X(royals) X(fourofakinds) X(gooseeggs) \
  X(jacksorbetter) X(doubledoublebonus) X(tripledoublebonus)
#define VELMORA_MENU_FIELDS(X) \
  X(statsflashing) X(colorchange) X(royalspercent) X(fourofakindspercent) X(gooseeggspercent)
#define VELMORA_SESSION_FIELDS(X) X(sessionwagered) X(sessionmoney) X(sessionpercent)
#define VELMORA_ADVERT_FIELDS(X) X(wonahand) X(adisready)
#define VELMORA_RECORD_FIELDS(X) X(sessionhands) X(trainer)
#define VELMORA_HAND_FIELDS(X) \
  X(ispicking) X(spin) X(stopped) X(gameover) X(cardpicked) X(alreadypicked) X(same) \
  X(tempwin) X(win)
#define VELMORA_LINE_FIELDS(X) \
  X(drawwin1) X(drawwin2) X(drawwin3) X(aces234) X(aces) X(twos234) X(twos) \
  X(payout1) X(payout2) X(payout3) X(amount1) X(amount2) X(amount3) \
  X(multi1) X(multi2) X(multi3) X(next1) X(next2) X(next3)

#define VELMORA_NUMBER_FIELDS(X) \
  VELMORA_SETTINGS_FIELDS(X) VELMORA_BALANCE_FIELDS(X) VELMORA_LIFETIME_FIELDS(X) \
  VELMORA_MENU_FIELDS(X) VELMORA_SESSION_FIELDS(X) VELMORA_ADVERT_FIELDS(X) \
  VELMORA_HAND_FIELDS(X) VELMORA_LINE_FIELDS(X) VELMORA_RECORD_FIELDS(X)
// clang-format on

struct GlobalState {
#define VELMORA_DECLARE(name) double name = 0;
  VELMORA_NUMBER_FIELDS(VELMORA_DECLARE)
#undef VELMORA_DECLARE

  // Name of the current game type, shown on the table.
  std::string pokergame;

  // Whether the menu has said how the save was found at start (set aside, a figure unread).
  bool setAsideSaid = false;

  // The slot table: slots 1..20 (index 0 unused). 1..5 line 1, 6..10 line 2, 11..15 line 3,
  // 16..20 line 1's discards.
  std::array<double, 21> z{};

  // The hint's tables by game type (1..kGameTypeCount), prepared while a table of that type is
  // shown and kept for the run, so that coming back to a game type never prepares them again.
  std::array<std::shared_ptr<CompletionTables>, kGameTypeCount + 1> holdTables;

  // The player's record (saved in a section of its own) and this run's balance, hand by hand.
  PlayerRecord record;
  BalanceTrail balancetrail;
};

// The fields that belong to one line (1, 2, 3), so that the three lines' operations are
// written once over a line number.
struct LineFields {
  double GlobalState::*drawwin;
  double GlobalState::*payout;
  double GlobalState::*amount;
  double GlobalState::*multi;
  double GlobalState::*next;
};
const LineFields& Line(int line);

// The number field of that name, or nullptr. Slots read as z1 .. z20.
double* FindField(GlobalState& g, std::string_view name);
// Every number field's name, in declaration order (slots not included).
const std::vector<std::string_view>& FieldNames();

}  // namespace velmora
