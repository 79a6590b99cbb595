/*
 * Paints the pay rows of the current game in two columns, with the pays worked out for the current
 * bet per line. PaidCategories gathers what the lines won into a bit mask, and the painter tests
 * each row's category against it to choose the lit colours. Nothing is kept between draws.
 */
#include "screens/standing_pay_table.h"

#include <span>
#include <string>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "rules/classifier.h"
#include "rules/hand_names.h"
#include "rules/pay_tables.h"
#include "screens/page_colours.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr Colour kBoard = kPayBoardBlue;
constexpr Colour kRim = kPageGold;
constexpr Colour kName = kCaptionGrey;
constexpr Colour kLitInk = Rgb(60, 20, 0);
constexpr double kHeaderHeight = 30;

}  // namespace

// Two lines paid for the same category set the same bit, and a line with no amount sets none,
// whatever its drawwin holds.
unsigned PaidCategories(const GlobalState& g) {
  unsigned paid = 0;
  for (int line = 1; line <= 3; ++line) {
    const LineFields& l = Line(line);
    if (g.*l.amount > 0) paid |= 1u << static_cast<int>(CategoryOf(g.*l.drawwin));
  }
  return paid;
}

void PaintStandingPayTable(Painter& p, const GlobalState& g, const Box& board) {
  const int pokertype = static_cast<int>(g.pokertype);
  const int bpl = static_cast<int>(g.bpl);
  const std::span<const PayRow> rows = PayTable(pokertype);
  // Leaves before the board is drawn, and keeps `down` below from being zero when the height is
  // divided by it.
  if (rows.empty()) return;
  const double w = board.right - board.left, h = board.bottom - board.top;
  p.FillRoundRect(board.left, board.top, w, h, 10, kBoard, 0.95);
  p.StrokeRoundRect(board.left + 1, board.top + 1, w - 2, h - 2, 10, 1.5, kRim, 0.8);
  CentredText(p, kFontTiny, kRim, board.left + w / 2, board.top + kHeaderHeight / 2 + 2,
              "PAYS A LINE AT BET " + NumberText(bpl));
  // The hands in two columns, the first half down the left, each name beside its pay.
  const int down = static_cast<int>((rows.size() + 1) / 2);
  // An odd row goes to the left: 9 rows give 5 and 4. A board 200 high then has a pitch of (200 -
  // 30 - 8) / 5 = 32.4.
  const double pitch = (h - kHeaderHeight - 8) / down;
  const double half = w / 2;
  const unsigned paid = PaidCategories(g);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const PayRow& r = rows[row];
    const double left = board.left + (row < down ? 0 : half);
    // The remainder starts the right column at the top again: with 5 down, row 7 is the third on
    // the right.
    const double top = board.top + kHeaderHeight + (row % down) * pitch;
    const double middle = top + pitch / 2;
    // The mask knows categories, not rows, so rows that share a category light together.
    const bool lit = (paid >> static_cast<int>(r.category) & 1u) != 0;
    if (lit) p.FillRoundRect(left + 8, top + 1, half - 16, pitch - 2, 5, kRim, 0.9);
    const LinePayment pay = LinePay(pokertype, r.category, r.flag, bpl, 1);
    CentredText(p, kFontButton, lit ? kLitInk : kName, left + half * 0.38, middle,
                std::string(HandName(r.category)));
    CentredText(p, kFontButton, lit ? kLitInk : kYellow, left + half * 0.84, middle,
                NumberText(pay.amount));
  }
}

}  // namespace velmora
