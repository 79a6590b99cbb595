// The pictures laid over the table: the pay-table boards and the advert interlude's veil,
// continue button and waiting wheel.
#include <cmath>
#include <numbers>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"
#include "art/paytable_grid.h"
#include "rules/pay_tables.h"

namespace velmora {

namespace {

constexpr Colour kGold = Rgb(236, 184, 54);
constexpr Colour kDarkGold = Rgb(120, 80, 10);

}  // namespace

void PaintPayouts(Painter& p, int pokertype, int frame, double x, double y) {
  const std::span<const PayRow> rows = PayTable(pokertype);
  const PaytableGrid grid = PaytableGridFor(static_cast<int>(rows.size()));
  const int lit = frame;  // frames 0..5 light bet columns 1, 2, 3, 4, 5, 10

  p.VerticalGradient(x, y, 960, 640, Rgb(12, 20, 74), Rgb(4, 6, 30));
  p.StrokeRoundRect(x + 8, y + 8, 944, 624, 16, 4, kGold);
  p.StrokeRoundRect(x + 15, y + 15, 930, 610, 11, 1, kGold, 0.5);

  const PaytableColumn& last = kPaytableColumns[kPaytableBetColumns - 1];
  const double tableLeft = x + kPaytableNameLeft;
  const double tableRight = x + last.Right();
  const double headTop = y + grid.headerTop;
  // The rows: stripes, so the eye can follow a hand across to its pay.
  for (int row = 0; row < grid.rows; ++row) {
    const double top = y + grid.RowTop(row);
    p.FillRoundRect(tableLeft, top + 1, tableRight - tableLeft, grid.rowHeight - 2, 4,
                    row % 2 == 0 ? Rgb(28, 44, 120) : Rgb(18, 30, 92));
  }
  // The column of the bet now played, lit from its heading to the last row.
  const PaytableColumn& litColumn = kPaytableColumns[lit];
  const double litLeft = x + litColumn.left;
  p.FillRoundRect(litLeft + 3, headTop, litColumn.width - 6, y + grid.Bottom() - headTop + 3, 8,
                  Rgb(200, 16, 30), 0.78);
  p.StrokeRoundRect(litLeft + 3, headTop, litColumn.width - 6, y + grid.Bottom() - headTop + 3, 8,
                    2, Rgb(255, 220, 60));
  // Thin rules between the columns.
  for (int column = 0; column < kPaytableBetColumns; ++column) {
    if (column == lit || column == lit + 1) continue;
    p.FillRoundRect(x + kPaytableColumns[column].left - 0.5, y + grid.firstRowTop, 1,
                    grid.Bottom() - grid.firstRowTop, 0, Rgb(90, 120, 200), 0.5);
  }
  p.FillRoundRect(tableLeft, headTop + grid.headerHeight + 1, litLeft - tableLeft + 3, 2, 0, kGold,
                  0.8);
  p.FillRoundRect(litLeft + litColumn.width - 3, headTop + grid.headerHeight + 1,
                  tableRight - litLeft - litColumn.width + 3, 2, 0, kGold, 0.8);

  // A small dark tag, rimmed like a badge, behind each multiplier a hand earns at a bet.
  for (int column = 0; column < kPaytableBetColumns; ++column) {
    const PaytableColumn& c = kPaytableColumns[column];
    const double w = kPaytableTagWidth[column], h = kPaytableTagHeight;
    for (int row = 0; row < grid.rows; ++row) {
      const PayRow& r = rows[row];
      if (LinePay(pokertype, r.category, r.flag, kPaytableBets[column], 1).next == 0) continue;
      const double left = x + c.tagX - w / 2, top = y + grid.RowMiddle(row) - h / 2;
      p.FillRoundRect(left, top, w, h, h / 2, kGold);
      p.FillRoundRect(left + 1.5, top + 1.5, w - 3, h - 3, h / 2 - 1.5, Rgb(60, 22, 8));
    }
  }

  CentredText(p, kFontSmall, Rgb(150, 170, 220), x + 480, y + 608, "TAP TO CLOSE");
}

void PaintAdVeil(Painter& p, int, double x, double y) {
  p.FillRoundRect(x, y, 960, 640, 0, Rgb(0, 0, 8), 0.72);
  // The summary panel: a heading at 230, the figures at 280 and 310.
  constexpr double kLeft = 170, kTop = 200, kW = 620, kH = 150;
  p.FillRoundRect(x + kLeft + 2, y + kTop + 4, kW, kH, 16, kBlack, 0.5);
  p.FillRoundRect(x + kLeft, y + kTop, kW, kH, 16, kDarkGold);
  p.FillRoundRect(x + kLeft + 2, y + kTop + 2, kW - 4, kH - 4, 14, kGold);
  GradientRoundRect(p, x + kLeft + 5, y + kTop + 5, kW - 10, kH - 10, 11, Rgb(20, 32, 100),
                    Rgb(6, 10, 40));
  p.FillRoundRect(x + kLeft + 60, y + kTop + 62, kW - 120, 1.5, 0, kGold, 0.7);
}

void PaintAdContinue(Painter& p, int, double x, double y) {
  MachineButton(p, x, y, 200, 84, {Rgb(30, 170, 70), Rgb(0, 60, 20), true});
  Lettering(p, kFontMenuButton, kWhite, x + 100, y + 40, "CONTINUE", Rgb(0, 50, 10));
}

void PaintAdSpinner(Painter& p, int frame, double x, double y) {
  const double cx = x + 40, cy = y + 40;
  p.FillCircle(cx, cy, 39, Rgb(0, 0, 10), 0.55);
  // Eight dots round a ring; the bright head moves on one place a frame, a fading tail behind.
  for (int i = 0; i < 8; ++i) {
    const double a = std::numbers::pi / 4 * i - std::numbers::pi / 2;
    const int behind = (frame - i + 8) % 8;
    const double light = 1 - behind / 8.0;
    p.FillCircle(cx + 26 * std::cos(a), cy + 26 * std::sin(a), 5.5 + 1.5 * light,
                 Mix(Rgb(40, 60, 120), Rgb(255, 220, 70), light * light));
  }
}

}  // namespace velmora
