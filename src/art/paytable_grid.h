// Where the pay-table overlays' texts stand on their pictures. The picture paints the framed
// board, the row stripes, the column rules and the lit column of the bet; the overlay object
// writes the title (in the band above the headings), the headings, the hand names and the pays
// into the empty cells at the places given here.
#pragma once

namespace velmora {

// The six bet columns, left to right, and the bet per line each shows.
inline constexpr int kPaytableBetColumns = 6;
inline constexpr int kPaytableBets[kPaytableBetColumns] = {1, 2, 3, 4, 5, 10};

// The x centres of the hand-name column and of the bet columns.
inline constexpr double kPaytableNameX = 184;
inline constexpr double kPaytableBetX[kPaytableBetColumns] = {391, 489, 587, 685, 783, 881};
inline constexpr double kPaytableNameLeft = 30;  // the name column spans 30..338
inline constexpr double kPaytableNameWidth = 308;
inline constexpr double kPaytableColumnWidth = 98;  // each bet column is this wide

inline constexpr int kPaytableMaxRows = 13;

struct PaytableGrid {
  int rows;
  double headerTop;  // the row of column headings
  double headerHeight;
  double firstRowTop;  // the first hand's row
  double rowHeight;

  constexpr double RowTop(int row) const { return firstRowTop + row * rowHeight; }
  constexpr double RowMiddle(int row) const { return RowTop(row) + rowHeight / 2; }
  constexpr double Bottom() const { return RowTop(rows); }
};

// The grid of a table of `rows` hands (1..13): the fewer the hands, the taller the rows, and
// the whole block stands in the middle of the board.
constexpr PaytableGrid PaytableGridFor(int rows) {
  constexpr double kAreaTop = 92;
  constexpr double kAreaBottom = 590;
  constexpr double kHeader = 34;
  constexpr double kGap = 6;
  constexpr double kTallestRow = 46;
  if (rows < 1) rows = 1;
  if (rows > kPaytableMaxRows) rows = kPaytableMaxRows;
  double rowHeight = static_cast<int>((kAreaBottom - kAreaTop - kHeader - kGap) / rows);
  if (rowHeight > kTallestRow) rowHeight = kTallestRow;
  const double block = kHeader + kGap + rows * rowHeight;
  const double top = kAreaTop + static_cast<int>((kAreaBottom - kAreaTop - block) / 2);
  return {rows, top, kHeader, top + kHeader + kGap, rowHeight};
}

// The frame of an overlay picture for a bet per line: frames 0..4 for bets 1..5, frame 5 for
// bet 10; the frame lights that bet's column.
constexpr int PaytableFrameFor(int bpl) {
  if (bpl >= 10) return 5;
  if (bpl < 1) return 0;
  return bpl > 5 ? 4 : bpl - 1;
}

}  // namespace velmora
