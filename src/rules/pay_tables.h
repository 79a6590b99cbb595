// A pay table's rows, the pay of one line by a game type's table, and the operations that pay a
// line at settlement and preview the pay of the dealt hand. The rows themselves are data in
// rules/pay_table_rows.h.
#pragma once

#include <cstdint>
#include <span>

#include "rules/classifier.h"
#include "state/global_state.h"

namespace velmora {

// The lifetime counter that a paid row adds 1 to, at every bet.
enum class PayCounter : std::uint8_t { None, Royals, FourOfAKinds };

struct PayRow {
  HandCategory category;
  FourFlag flag;  // the flag that must be 1 for the row to pay; None when the row needs none
  int per_coin;   // pay per coin for bets per line below top_bet
  // From this bet per line the five-coin figure pays: 5 for the royal flush, 10 for every other
  // row. The royal flush pays 800 a coin at five coins, not five times its 250.
  int top_bet;
  int five_coin;  // from top_bet on: the figure shown, paid times the line's multiplier
  int next;       // from top_bet on: the multiplier the line earns for the next hand
  PayCounter counter;
};

// The rows of a game type in the order the pay table shows them; empty for an unknown type.
std::span<const PayRow> PayTable(int pokertype);
// The row of a category in a game type, or nullptr when the table has none.
const PayRow* FindPayRow(int pokertype, HandCategory category);

struct LinePayment {
  bool pays = false;  // the table has a row for the category and the row's flag stands
  int amount = 0;     // credits won by the line
  int payout = 0;     // the pay-table figure the label shows, before the multiplier
  int next = 0;       // the next-hand multiplier earned; 0 when this bet earns none
  PayCounter counter = PayCounter::None;
};

// What a line of this category pays at a bet per line (1..5 or 10) and a current multiplier,
// while the flags in flags stand. A line that is not paid changes nothing.
LinePayment LinePay(int pokertype, HandCategory category, FlagSet flags, int bpl, int multi);

// Pays a classified line into its amount, payout and next fields and counts it.
void CalculateWinnings(GlobalState& g, int line);
void CalculateWinnings1(GlobalState& g);
void CalculateWinnings2(GlobalState& g);
void CalculateWinnings3(GlobalState& g);

// The preview of the dealt hand of line 1: adds its pay to tempwin and sets payout1. It asks
// for no flag, since the dealt hand raises none, and counts nothing and earns nothing.
void InitialWinCalcs(GlobalState& g);

}  // namespace velmora
