// Where the pay-table overlays' texts stand on their pictures. The picture paints the framed
// board, the row stripes, the column rules, the lit column of the bet and the tags behind the
// earned multipliers; the overlay object writes the title (in the band above the headings),
// the headings, the hand names, the pays, the multipliers and the lines under the table that
// say what the multipliers do, at the places given here.
#pragma once

#include <array>

#include "platform/painter.h"
#include "state/player_record.h"

namespace velmora {

// The six bet columns, left to right, and the bet per line each shows: one for each bet a
// line may be played at.
inline constexpr int kPaytableBetColumns = kBetLevelCount;
inline constexpr std::array<int, kPaytableBetColumns> kPaytableBets = [] {
  std::array<int, kPaytableBetColumns> bets{};
  for (int b = 0; b < kPaytableBetColumns; ++b) bets[b] = static_cast<int>(kBetLevels[b]);
  return bets;
}();

// A bet column. Where a hand earns a multiplier at that bet (every hand at 10, the royal flush
// at 5), the multiplier stands in a tag beside the pay; the two columns that have such tags are
// wide enough for both.
struct PaytableColumn {
  double left;
  double width;
  double payX;  // the centre of the pays
  double tagX;  // the centre of the tags
  constexpr double Middle() const { return left + width / 2; }
  constexpr double Right() const { return left + width; }
};
inline constexpr PaytableColumn kPaytableColumns[kPaytableBetColumns] = {
    {272, 84, 314, 314}, {356, 84, 398, 398},  {440, 84, 482, 482},
    {524, 84, 566, 566}, {608, 112, 642, 693}, {720, 214, 787, 883}};
inline constexpr double kPaytableTagWidth[kPaytableBetColumns] = {0, 0, 0, 0, 40, 54};
inline constexpr double kPaytableTagHeight = 22;
// The lettering of a tag, in the badges' gold.
inline constexpr Colour kPaytableTagColour = 0x60eeff;

// The hand-name column.
inline constexpr double kPaytableNameLeft = 26;
inline constexpr double kPaytableNameWidth = 244;
inline constexpr double kPaytableNameX = kPaytableNameLeft + kPaytableNameWidth / 2;

inline constexpr int kPaytableMaxRows = 13;

struct PaytableGrid {
  int rows;
  double headerTop;  // the row of column headings, a caption under the top bet's
  double headerHeight;
  double firstRowTop;  // the first hand's row
  double rowHeight;

  constexpr double RowTop(int row) const { return firstRowTop + row * rowHeight; }
  constexpr double RowMiddle(int row) const { return RowTop(row) + rowHeight / 2; }
  constexpr double Bottom() const { return RowTop(rows); }
  // The heading and the caption under it keep a clear gap between their capitals.
  constexpr double HeadingMiddle() const { return headerTop + 10; }
  constexpr double CaptionMiddle() const { return headerTop + 32; }
};

// The grid of a table of `rows` hands (1..13): the fewer the hands, the taller the rows, and
// the whole block stands in the middle of the room above the explaining lines.
constexpr PaytableGrid PaytableGridFor(int rows) {
  constexpr double kAreaTop = 88;
  constexpr double kAreaBottom = 500;
  constexpr double kHeader = 40;
  constexpr double kGap = 4;
  constexpr double kTallestRow = 46;
  if (rows < 1) rows = 1;
  if (rows > kPaytableMaxRows) rows = kPaytableMaxRows;
  double rowHeight = static_cast<int>((kAreaBottom - kAreaTop - kHeader - kGap) / rows);
  if (rowHeight > kTallestRow) rowHeight = kTallestRow;
  const double block = kHeader + kGap + rows * rowHeight;
  const double top = kAreaTop + static_cast<int>((kAreaBottom - kAreaTop - block) / 2);
  return {rows, top, kHeader, top + kHeader + kGap, rowHeight};
}

// The middles of the lines under the table: two that say what bet 10 does, one for the royal
// flush at bet 5.
inline constexpr double kPaytableExplainMiddles[3] = {517, 540, 568};

// The frame of an overlay picture for a bet per line: frames 0..4 for bets 1..5, frame 5 for
// bet 10; the frame lights that bet's column.
constexpr int PaytableFrameFor(int bpl) {
  if (bpl >= 10) return 5;
  if (bpl < 1) return 0;
  return bpl > 5 ? 4 : bpl - 1;
}

}  // namespace velmora
