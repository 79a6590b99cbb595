/*
 * Turns a classified hand into credits. LinePay does the arithmetic without touching the game
 * state; CalculateWinnings feeds it a line's fields and stores the result, and InitialWinCalcs
 * uses the same sum for the preview. A line must be classified first, since its category and the
 * shared flags are read from the state.
 */
#include "rules/pay_tables.h"

#include <iterator>

#include "rules/pay_table_rows.h"
#include "state/game_type_count.h"

namespace velmora {

namespace {

// Indexed by PayCounter's value, so the order must follow that enum; the null slot for None is
// never dereferenced, as CalculateWinnings tests for it.
constexpr double GlobalState::*kCounterFields[] = {nullptr, &GlobalState::royals,
                                                   &GlobalState::fourofakinds};

// Each game type's rows, in the order of the game types' numbers.
constexpr std::span<const PayRow> kPayTables[] = {
    pay_rows::kJacksOrBetterPays,
    pay_rows::kDoubleDoubleBonusPays,
    pay_rows::kTripleDoubleBonusPays,
};
static_assert(std::size(kPayTables) == kGameTypeCount, "every game type has its pay table");

bool IsBetPerLine(int bpl) {
  return (bpl >= 1 && bpl <= 5) || bpl == 10;
}

}  // namespace

std::span<const PayRow> PayTable(int pokertype) {
  if (pokertype < 1 || pokertype > kGameTypeCount) return {};
  return kPayTables[pokertype - 1];
}

const PayRow* FindPayRow(int pokertype, HandCategory category) {
  for (const PayRow& row : PayTable(pokertype))
    if (row.category == category) return &row;
  return nullptr;
}

LinePayment LinePay(int pokertype, HandCategory category, FlagSet flags, int bpl, int multi) {
  const PayRow* row = FindPayRow(pokertype, category);
  // Bets of 6 to 9 are refused too, because they fit neither way of paying.
  if (row == nullptr || !flags.Allows(row->flag) || !IsBetPerLine(bpl)) return {};
  LinePayment pay{.pays = true, .counter = row->counter};
  // With jacks or better, a full house at 10 a line and multiplier 3 wins 45 * 3 = 135, shows 45
  // and earns 12; at 4 a line it wins 36 whatever the multiplier.
  if (bpl >= row->top_bet) {
    pay.amount = row->five_coin * multi;
    pay.payout = row->five_coin;
    pay.next = row->next;
  } else {
    pay.amount = pay.payout = bpl * row->per_coin;
  }
  return pay;
}

void CalculateWinnings(GlobalState& g, int line) {
  const LineFields& l = Line(line);
  const LinePayment pay =
      LinePay(static_cast<int>(g.pokertype), CategoryOf(g.*l.drawwin), FlagsOf(g),
              static_cast<int>(g.bpl), static_cast<int>(g.*l.multi));
  if (!pay.pays) return;
  g.*l.amount = pay.amount;
  g.*l.payout = pay.payout;
  // A bet that earns nothing must not overwrite the field with 0, which is no multiplier.
  if (pay.next != 0) g.*l.next = pay.next;
  if (pay.counter != PayCounter::None) g.*kCounterFields[static_cast<int>(pay.counter)] += 1;
}

void CalculateWinnings1(GlobalState& g) {
  CalculateWinnings(g, 1);
}
void CalculateWinnings2(GlobalState& g) {
  CalculateWinnings(g, 2);
}
void CalculateWinnings3(GlobalState& g) {
  CalculateWinnings(g, 3);
}

void InitialWinCalcs(GlobalState& g) {
  const LinePayment pay =
      LinePay(static_cast<int>(g.pokertype), CategoryOf(g.drawwin1), FlagSet::All(),
              static_cast<int>(g.bpl), static_cast<int>(g.multi1));
  if (!pay.pays) return;
  g.tempwin += pay.amount;
  g.payout1 = pay.payout;
}

}  // namespace velmora
