#include "screens/game_layout.h"

#include <algorithm>
#include <array>

#include "art/fonts.h"
#include "art/pictures.h"
#include "play/table_places.h"
#include "play/win_labels.h"

namespace velmora {

namespace {

// A badge is set falling at 4 pixels a frame in the frame of the DEAL press, so in the k-th
// frame after it has fallen 4 (k + 1). Its Stopper stands 124 pixels under the badge's lower
// edge: the badge first touches it 31 frames after the press, the frame the first card lands
// at the slowest speed (one frame, then half a second) and later than that at every other
// speed, and then rests 124 pixels below its place. That leaves a badge of 36 pixels clear of
// the new one made at its place and of the next line's place 165 pixels down.
constexpr double kBadgeBottomBelowPlace = 36 - 19;
constexpr double kRestingFall = 124;
constexpr double kStopperDrop = kBadgeBottomBelowPlace + kRestingFall;

// The panels under the WIN, bet and balance read-outs, which are drawn at their middles.
constexpr Placement kPanels[] = {
    {Kind::BlankWin, 0, 24, 501},
    {Kind::BlankBet, 0, 144, 501},
    {Kind::BlankCredit, 0, 800, 501},
};

// The fixed part of the screen: everything but the controls that move with the view.
std::vector<Placement> FixedPart() {
  std::vector<Placement> out;
  out.push_back({Kind::Felt, 0, 0, 0});
  out.push_back({Kind::GameController, 0, 0, 0});
  for (int index = 1; index <= 15; ++index) {
    const int line = index <= 5 ? 2 : index <= 10 ? 1 : 3;
    out.push_back({Kind::Card, index, CardLeft((index - 1) % 5), LineTop(line)});
  }
  for (int line = 1; line <= 3; ++line)
    out.push_back({Kind::Stopper, line, BadgeSpot(line).x, BadgeSpot(line).y + kStopperDrop});
  out.push_back({Kind::Sign, 0, 4, 434});
  for (const Placement& p : kPanels) out.push_back(p);
  return out;
}

// The controls that move, in creation order.
constexpr struct {
  Kind kind;
  int index;
} kControls[] = {
    {Kind::HomeMenu, 0},     {Kind::Paytable, 0},     {Kind::SpeedPick, 0},
    {Kind::Hint, 0},         {Kind::DealSpin, 0},     {Kind::SelectLines, 0},
    {Kind::BetPerLine, 0},   {Kind::BetMax, 0},       {Kind::Denomination, 0},
    {Kind::Denomination, 1}, {Kind::Denomination, 2}, {Kind::Denomination, 3},
    {Kind::Denomination, 4}, {Kind::Denomination, 5}, {Kind::Denomination, 6},
    {Kind::SoundSwitch, 0},
};

// A control's place in one arrangement: on the screen itself, in pixels; or a cell of the
// arrangement's grid (a column and a row, fractions allowed), the grid worked out from the
// room the view leaves.
struct Cell {
  Kind kind;
  int index;
  double column;
  double row;
};

constexpr double kInsideRow = 588;

// On the screen alone: the bottom row, and the denomination chips in a column at the right of
// the cards. Cells here are pixels.
constexpr Cell kInside[] = {
    {Kind::HomeMenu, 0, 8, kInsideRow},
    {Kind::Paytable, 0, 106, kInsideRow},
    {Kind::SpeedPick, 0, 214, kInsideRow},
    {Kind::Hint, 0, 322, kInsideRow},
    {Kind::DealSpin, 0, 420, kInsideRow},
    {Kind::SelectLines, 0, 574, kInsideRow},
    {Kind::BetPerLine, 0, 704, kInsideRow},
    {Kind::BetMax, 0, 834, kInsideRow},
    {Kind::Denomination, 0, 886, 10},
    {Kind::Denomination, 1, 886, 78},
    {Kind::Denomination, 2, 886, 146},
    {Kind::Denomination, 3, 886, 214},
    {Kind::Denomination, 4, 886, 282},
    {Kind::Denomination, 5, 886, 350},
    {Kind::Denomination, 6, 886, 418},
    // The sound switch between the tags of lines 3 and 2, clear of the cards, of the badges'
    // column and of line 3's "NEXT" "HAND" mark in the corner.
    {Kind::SoundSwitch, 0, 14, 112},
};

// Beside the screen: columns 0 and 1 are the left strip (outer, inner), 2 and 3 the right
// one (inner, outer); six rows down the height. The options at the left with the chips; the
// bet and DEAL/DRAW at the right, DEAL/DRAW at mid-height under the thumb. The foot of the
// right strip's inner column stays empty: the balance panel stands beside it.
constexpr Cell kSides[] = {
    {Kind::HomeMenu, 0, 0, 0},     {Kind::Paytable, 0, 1, 0},     {Kind::SpeedPick, 0, 0, 1},
    {Kind::Hint, 0, 1, 1},         {Kind::DealSpin, 0, 2, 2.5},   {Kind::SelectLines, 0, 2, 0},
    {Kind::BetPerLine, 0, 3, 0},   {Kind::BetMax, 0, 3, 1},       {Kind::Denomination, 0, 0, 2},
    {Kind::Denomination, 1, 1, 2}, {Kind::Denomination, 2, 0, 3}, {Kind::Denomination, 3, 1, 3},
    {Kind::Denomination, 4, 0, 4}, {Kind::Denomination, 5, 1, 4}, {Kind::Denomination, 6, 0, 5},
    {Kind::SoundSwitch, 0, 1, 5},
};
constexpr int kSideRows = 6;

// Under the screen: ten columns across its width; the chips on the first row, the options,
// the bet and DEAL/DRAW (two columns wide, at the right) on the second.
constexpr Cell kBelow[] = {
    {Kind::HomeMenu, 0, 0, 1},       {Kind::Paytable, 0, 1, 1},
    {Kind::SpeedPick, 0, 2, 1},      {Kind::Hint, 0, 3, 1},
    {Kind::DealSpin, 0, 8, 1},       {Kind::SelectLines, 0, 5, 1},
    {Kind::BetPerLine, 0, 6, 1},     {Kind::BetMax, 0, 7, 1},
    {Kind::Denomination, 0, 1.5, 0}, {Kind::Denomination, 1, 2.5, 0},
    {Kind::Denomination, 2, 3.5, 0}, {Kind::Denomination, 3, 4.5, 0},
    {Kind::Denomination, 4, 5.5, 0}, {Kind::Denomination, 5, 6.5, 0},
    {Kind::Denomination, 6, 7.5, 0}, {Kind::SoundSwitch, 0, 4, 1},
};
constexpr int kBelowColumns = 10;
constexpr int kBelowRows = 2;

// A small phone held sideways has room for neither two finger-sized columns a side nor two
// rows under the screen, but for three columns of seven: the chips down the left, and at
// the right the options above the bet, DEAL/DRAW across both columns under the thumb and
// BET MAX in the corner, where the screen's own row has it. The inner right column stands in
// the screen's own margin beyond the cards, which holds nothing else above the balance panel;
// the rows it shares with that panel are left empty, and so is the row over DEAL/DRAW, which
// is taller than the others. Columns 0 (left), 1 (right, inner) and 2 (right, outer).
constexpr Cell kColumns[] = {
    {Kind::Denomination, 0, 0, 0}, {Kind::Denomination, 1, 0, 1}, {Kind::Denomination, 2, 0, 2},
    {Kind::Denomination, 3, 0, 3}, {Kind::Denomination, 4, 0, 4}, {Kind::Denomination, 5, 0, 5},
    {Kind::Denomination, 6, 0, 6}, {Kind::HomeMenu, 0, 1, 0},     {Kind::Paytable, 0, 2, 0},
    {Kind::SpeedPick, 0, 1, 1},    {Kind::SoundSwitch, 0, 2, 1},  {Kind::SelectLines, 0, 1, 2},
    {Kind::BetPerLine, 0, 2, 2},   {Kind::DealSpin, 0, 1, 4},     {Kind::Hint, 0, 2, 5},
    {Kind::BetMax, 0, 2, 6},
};
constexpr int kColumnRows = 7;

// A phone held upright: the lines stacked down the width, each with its tag, "NEXT" "HAND"
// mark and badge in a strip above its cards; under them the hold prompt, the read-outs and
// the game's name; then the controls at the foot of the screen, DEAL/DRAW at the right of the
// last row, under the thumb. Every place here is in the upright view's own pixels, the same
// scale as the screen's: a column of the width kUprightWidth, rows counted down from its top.
constexpr double kUprightWidth = 690;
constexpr double kUprightStrip = 65;  // a line's tag strip
constexpr double kUprightLinePitch = kUprightStrip + 165;
constexpr double kUprightTopPad = 6;
constexpr double kUprightPromptTop = kUprightTopPad + 3 * kUprightLinePitch;
constexpr double kUprightPanelsTop = kUprightPromptTop + 48;
constexpr double kUprightNameTop = kUprightPanelsTop + 86;
constexpr double kUprightHintTop = kUprightNameTop + 36;
constexpr double kUprightNoticeTop = kUprightHintTop + 22;
constexpr double kUprightControlsTop = kUprightNoticeTop + 30;
constexpr double kUprightPitch = 96;
constexpr double kUprightHeight = kUprightControlsTop + 3 * kUprightPitch + 8;
// Kept clear of the safe area's edges, in CSS pixels.
constexpr double kSafeMargin = 4;
// A phone's narrow side is shorter than this, in CSS pixels.
constexpr double kPhoneSide = 600;
// While it rests, a badge falls a fifth of its way, inside its line's strip.
constexpr double kUprightBadgeSqueeze = 0.2;

// Columns of 96 pixels from the left of the column, rows of 96 from the controls' top.
constexpr Cell kUpright[] = {
    {Kind::Denomination, 0, 0, 0}, {Kind::Denomination, 1, 1, 0}, {Kind::Denomination, 2, 2, 0},
    {Kind::Denomination, 3, 3, 0}, {Kind::Denomination, 4, 4, 0}, {Kind::Denomination, 5, 5, 0},
    {Kind::Denomination, 6, 6, 0}, {Kind::HomeMenu, 0, 0, 1},     {Kind::Paytable, 0, 1, 1},
    {Kind::SpeedPick, 0, 2, 1},    {Kind::Hint, 0, 3, 1},         {Kind::SoundSwitch, 0, 4, 1},
    {Kind::SelectLines, 0, 5, 1},  {Kind::BetPerLine, 0, 6, 1},   {Kind::BetMax, 0, 4, 2},
    {Kind::DealSpin, 0, 5, 2},
};
constexpr double kUprightColumnsLeft = (kUprightWidth - 7 * kUprightPitch + 16) / 2;

// On the narrowest phones the five cards across set a scale at which those controls show
// narrower than a finger; they take their larger pictures there, six to a row: the chips
// (the last under the first), the options, then the bet beside DEAL/DRAW at the right of the
// last row, under the thumb.
constexpr double kLargerFinger = 88;
constexpr double kLargerPitch = kLargerFinger + 16;
constexpr Cell kUprightLarger[] = {
    {Kind::Denomination, 0, 0, 0}, {Kind::Denomination, 1, 1, 0}, {Kind::Denomination, 2, 2, 0},
    {Kind::Denomination, 3, 3, 0}, {Kind::Denomination, 4, 4, 0}, {Kind::Denomination, 5, 5, 0},
    {Kind::Denomination, 6, 0, 1}, {Kind::HomeMenu, 0, 1, 1},     {Kind::Paytable, 0, 2, 1},
    {Kind::SpeedPick, 0, 3, 1},    {Kind::Hint, 0, 4, 1},         {Kind::SoundSwitch, 0, 5, 1},
    {Kind::SelectLines, 0, 1, 2},  {Kind::BetPerLine, 0, 2, 2},   {Kind::BetMax, 0, 3, 2},
    {Kind::DealSpin, 0, 4, 2},
};
constexpr double kUprightLargerLeft = (kUprightWidth - 6 * kLargerPitch + 16) / 2;
// The least a finger surely hits, in CSS pixels.
constexpr double kFingerWidth = 44;

// A tablet held upright has a finger's size to spare at its scale: its controls take their
// compact pictures in two rows, its hold prompt and game's name share one row and its hint and
// save notice another, so that the lines take the height and the cards grow. The chips in the
// first row between MENU and the sound switch; the options, the bet and DEAL/DRAW in the second,
// DEAL/DRAW at the right, under the thumb. Cells here are pixels from the column's left and
// the controls' top.
constexpr Cell kTabletDeck[] = {
    {Kind::HomeMenu, 0, 7, 0},       {Kind::Denomination, 0, 99, 0},
    {Kind::Denomination, 1, 171, 0}, {Kind::Denomination, 2, 243, 0},
    {Kind::Denomination, 3, 315, 0}, {Kind::Denomination, 4, 387, 0},
    {Kind::Denomination, 5, 459, 0}, {Kind::Denomination, 6, 531, 0},
    {Kind::SoundSwitch, 0, 603, 0},  {Kind::Paytable, 0, 5, 68},
    {Kind::SpeedPick, 0, 95, 68},    {Kind::Hint, 0, 185, 68},
    {Kind::SelectLines, 0, 275, 68}, {Kind::BetPerLine, 0, 365, 68},
    {Kind::BetMax, 0, 455, 68},      {Kind::DealSpin, 0, 545, 66},
};
constexpr double kTabletDeckHeight = 126;

// The rows under the stacked lines, in the upright view's pixels, and where the hold prompt's
// and the game's name's pieces start across the column.
struct Column {
  double promptTop, panelsTop, nameTop, hintTop, noticeTop, controlsTop;
  double promptLeft, nameLeft;
};
constexpr Column kPhoneColumn = {
    kUprightPromptTop, kUprightPanelsTop,   kUprightNameTop - 10,   kUprightHintTop,
    kUprightNoticeTop, kUprightControlsTop, kUprightWidth / 2 - 60, kUprightWidth / 2 - 98,
};
// The name at the left of the prompt, as the screen has it, their middles level; the hint's
// and the notice's line clear of the panels above and of the deck's rim below.
constexpr double kTabletControlsTop = kUprightPromptTop + 48 + 86 + 36;
constexpr double kTabletHintTop = kTabletControlsTop - 34;
constexpr Column kTabletColumn = {
    kUprightPromptTop,
    kUprightPromptTop + 48,
    kUprightPromptTop + 2,
    kTabletHintTop,
    kTabletHintTop,
    kTabletControlsTop,
    460,
    72,
};

// The finger-sized controls: a square button, and DEAL/DRAW two columns wide and taller (its
// picture's size). A gap of 16 pixels stays 8 CSS pixels on the smallest phone that shows
// the strips.
constexpr double kFinger = 80;
constexpr double kDealHeight = 96;
constexpr double kDealWidth = 176;
constexpr double kLeastGap = 16;
constexpr double kRowHeight = 96;

bool IsDeal(Kind k) {
  return k == Kind::DealSpin;
}

// The narrower of the two strips beside the screen, inside the safe area.
double StripWidth(const View& v) {
  return std::min(-v.safe.left, v.safe.right - kScreenWidth);
}

Placement FromSides(const Cell& c, const View& v) {
  const double strip = StripWidth(v);
  const double gap = std::clamp((strip - 2 * kFinger) / 3, kLeastGap, 32.0);
  // Centred in its strip, or as far from the outer edge as the safe area asks and no farther.
  const double room = strip - 2 * kFinger - gap;
  const double margin = std::max(room / 2, kSafeMargin / v.scale);
  const double inner = room - margin;
  const double columns[4] = {-strip + margin, -strip + margin + kFinger + gap, kScreenWidth + inner,
                             kScreenWidth + inner + kFinger + gap};
  const double height = v.safe.bottom - v.safe.top;
  const double rowGap = (height - kSideRows * kFinger) / (kSideRows + 1);
  const double row = v.safe.top + rowGap + c.row * (kFinger + rowGap);
  const double x = columns[static_cast<int>(c.column)];
  const double y = IsDeal(c.kind) ? row + (kFinger - kDealHeight) / 2 : row;
  return {c.kind, c.index, x, y, Form::Finger};
}

double RoomBelow(const View& v) {
  return std::min(v.area.bottom, v.safe.bottom - kSafeMargin / v.scale) - kScreenHeight;
}

// Where the screen's own row of controls stands and a view leaves room under the screen, the
// deck runs on down into it and the row stands in the deck's middle, not on its top edge over
// a strip of nothing.
double DeckDrop(const View& v) {
  return std::max(0.0, RoomBelow(v)) / 2;
}

Placement FromBelow(const Cell& c, const View& v) {
  const double pitch = kFinger + kLeastGap;
  const double margin = (kScreenWidth - kBelowColumns * pitch + kLeastGap) / 2;
  const double room = RoomBelow(v);
  const double rowGap = std::min(48.0, (room - kBelowRows * kRowHeight) / (kBelowRows + 1));
  const double row = kScreenHeight + rowGap + c.row * (kRowHeight + rowGap);
  const double height = IsDeal(c.kind) ? kDealHeight : kFinger;
  return {c.kind, c.index, margin + c.column * pitch, row + (kRowHeight - height) / 2,
          Form::Finger};
}

// The columns: the inner right one the least gap beyond the cards, the outer one beside it;
// the left one as far out as the outer one, so that the screen stands in the middle.
double InnerColumn() {
  return CardLeft(4) + Pic(sCard).width + kLeastGap;
}
double OuterColumn() {
  return InnerColumn() + kFinger + kLeastGap;
}
double ColumnStrip() {
  return OuterColumn() + kFinger - kScreenWidth;
}
constexpr double kColumnsHeight = kColumnRows * kFinger + (kColumnRows - 1) * kLeastGap;

// Only on a phone: a larger window keeps the screen's own row, where a pointer needs no more.
bool ColumnsFit(const View& v) {
  const double margin = kSafeMargin / v.scale;
  return std::min(v.width, v.height) < kPhoneSide && -v.safe.left >= ColumnStrip() + margin &&
         v.safe.right - kScreenWidth >= ColumnStrip() + margin &&
         v.safe.bottom - v.safe.top >= kColumnsHeight + 2 * margin;
}

Placement FromColumns(const Cell& c, const View& v) {
  const double margin = kSafeMargin / v.scale;
  const double height = v.safe.bottom - v.safe.top - 2 * margin;
  const double rowGap =
      std::clamp((height - kColumnRows * kFinger) / (kColumnRows - 1), kLeastGap, 2 * kLeastGap);
  const double block = kColumnRows * kFinger + (kColumnRows - 1) * rowGap;
  const double top = (v.safe.top + v.safe.bottom - block) / 2;
  // The left column in the middle of its side panel, which ends at the screen's rim.
  const double left = -ColumnStrip() + (ColumnStrip() - kFinger - 3) / 2;
  const double columns[3] = {left, InnerColumn(), OuterColumn()};
  const double row = top + c.row * (kFinger + rowGap);
  // DEAL/DRAW ends level with its row, reaching up into the empty one.
  const double y = IsDeal(c.kind) ? row + kFinger - kDealHeight : row;
  return {c.kind, c.index, columns[static_cast<int>(c.column)], y, Form::Finger};
}

// The strips' room: two finger-sized columns and the least gap, clear of the outer edge.
bool StripsFit(const View& v) {
  return StripWidth(v) >= 2 * kFinger + kLeastGap + kSafeMargin / v.scale;
}

// A viewport just short of room for the strips shows the screen that little smaller, so that
// the controls keep their finger-sized places beside it rather than crowd its bottom row.
View WithStrips(const View& viewport) {
  const Insets& in = viewport.insets;
  const double safeWidth = viewport.width - in.left - in.right;
  const double safeHeight = viewport.height - in.top - in.bottom;
  // The screen and two strips across the safe width, a hair to spare against rounding.
  const double scale =
      (safeWidth - 2 * kSafeMargin - 0.5) / (kScreenWidth + 2 * (2 * kFinger + kLeastGap));
  if (scale < 0.95 * viewport.scale || scale > viewport.scale) return viewport;
  return FitView(viewport.width, viewport.height, in, (safeHeight - kScreenHeight * scale) / 2);
}

// The same for the three columns of a small phone held sideways: the screen up to 15 %
// smaller, in the middle of the width, as high as the seven rows allow. A notch at a side
// takes that much; the controls then stay a little under their finger size, which is still
// far from the screen's own row.
View WithColumns(const View& viewport) {
  const Insets& in = viewport.insets;
  const double safeWidth = viewport.width - in.left - in.right - 2 * kSafeMargin - 0.5;
  const double safeHeight = viewport.height - in.top - in.bottom - 2 * kSafeMargin - 0.5;
  const double scale =
      std::min(safeWidth / (kScreenWidth + 2 * ColumnStrip()), safeHeight / kColumnsHeight);
  if (scale < 0.85 * viewport.scale || scale > viewport.scale) return viewport;
  return FitView(viewport.width, viewport.height, in,
                 (viewport.height - in.top - in.bottom - kScreenHeight * scale) / 2);
}

// The smallest target the table shows: the balance panel, a hair lower than the controls.
double LeastTarget() {
  return std::min<double>(kFinger, Pic(sBlankCredit).height);
}

bool LargerControls(const View& v) {
  return v.Cut() && LeastTarget() * v.scale < kFingerWidth;
}

// The column's height: the larger controls' rows are taller.
double UprightHeight(bool larger) {
  return kUprightHeight + (larger ? 3 * (kLargerPitch - kUprightPitch) : 0);
}

bool Tablet(const View& v) {
  return std::min(v.width, v.height) >= kPhoneSide;
}

const Column& ColumnOf(const View& v) {
  return Tablet(v) ? kTabletColumn : kPhoneColumn;
}

// The stacked column's height for a viewport: a tablet's deck is two compact rows.
double ColumnHeight(const View& v, bool larger) {
  return Tablet(v) ? kTabletControlsTop + kTabletDeckHeight + 8 : UprightHeight(larger);
}

// Whether a viewport's column takes the larger controls. Taller rows only lower the scale, so
// the column stays one for them.
bool LargerColumn(const View& viewport) {
  const double height = ColumnHeight(viewport, false);
  return LeastTarget() * CutView(viewport, kUprightWidth, height, kSafeMargin).scale < kFingerWidth;
}

// The pay table standing over a stacked column, in its pixels: at the least, and as tall as
// it grows where the height has more to spare; and how large a tablet's cards stay under it
// at the least, in CSS pixels.
constexpr double kLeastStandingTable = 212;
constexpr double kRoomiestStandingTable = 260;
constexpr double kTabletCardsUnderTable = 133;

double Spare(const View& v, double height, double lead) {
  return v.safe.bottom - v.safe.top - 2 * kSafeMargin / v.scale - height - lead;
}

// How tall the pay table stands over the column, 0 where it does not: where the height has
// room to spare for it, and over a tablet's column where the cards under it still show at a
// tablet's size.
double StandingTableHeight(const View& viewport) {
  const double height = ColumnHeight(viewport, LargerColumn(viewport));
  const View plain = CutView(viewport, kUprightWidth, height, kSafeMargin);
  if (const double spare = Spare(plain, height, 0); spare >= kLeastStandingTable)
    return std::min(spare, kRoomiestStandingTable);
  const View with = CutView(viewport, kUprightWidth, height, kSafeMargin, kLeastStandingTable);
  const bool fits = Tablet(viewport) && with.scale * Pic(sCard).width >= kTabletCardsUnderTable;
  return fits ? kLeastStandingTable : 0;
}

// The rows over the column's origin that the standing pay table takes.
double Lead(const View& v) {
  return v.Cut() ? StandingTableHeight(v) : 0;
}

// The height a phone held upright has to spare, in eighths: one above each line, one above the
// read-outs and the other half above the controls, which so stay at the foot of the screen.
double UprightGap(const View& v, double lead) {
  return std::max(0.0, Spare(v, ColumnHeight(v, LargerControls(v)), lead)) / 8;
}
double UprightGap(const View& v) {
  return UprightGap(v, Lead(v));
}
constexpr double kGapsAboveReadouts = 4;
constexpr double kGapsAboveControls = 8;

Placement FromUpright(const Cell& c, const View& v) {
  const double top = ColumnOf(v).controlsTop + kGapsAboveControls * UprightGap(v);
  if (Tablet(v)) return {c.kind, c.index, c.column, top + c.row, Form::Compact};
  if (LargerControls(v)) {
    // DEAL/DRAW keeps its own finger-sized picture, at the right of its two columns.
    const double x = kUprightLargerLeft + c.column * kLargerPitch +
                     (IsDeal(c.kind) ? kLargerPitch + kLargerFinger - kDealWidth : 0);
    return {c.kind, c.index, x, top + c.row * kLargerPitch, Form::Larger};
  }
  const double x = kUprightColumnsLeft + c.column * kUprightPitch;
  return {c.kind, c.index, x, top + c.row * kUprightPitch, Form::Finger};
}

// Where a line's tag strip starts: one gap above each line.
double UprightStripTop(int line, double gap) {
  return kUprightTopPad + (3 - line) * kUprightLinePitch + (4 - line) * gap;
}

// A piece of the screen whose top-left corner is drawn at (x, y).
Piece Moved(const Box& from, double x, double y, double squeeze = 1) {
  return {from, x - from.left, y - from.top, squeeze};
}

// The pieces of the table on a phone held upright, in the order they are looked for.
std::vector<Piece> UprightPieces(const Column& column, double gap, bool interlude) {
  std::vector<Piece> out;
  if (interlude) {
    // The session's summary, then the waiting picture, and the continue button, in the middle
    // of the column over the lines; the table has nothing of its own there between hands.
    const double summary = kUprightTopPad + kUprightLinePitch + 2 * gap + 20;
    out.push_back(Moved({380, 225, 580, 330}, kUprightWidth / 2 - 100, summary));
    out.push_back(Moved({380, 365, 580, 460}, kUprightWidth / 2 - 100, summary + 145));
  }
  // Each line's win label in its own strip, beside the badges' column and clear of the sign:
  // over the middle card, where the screen has it, it would hide that card's face while the
  // player chooses holds.
  for (int line = 3; line >= 1; --line)
    out.push_back(Moved(WinLabelBox(line), 322, UprightStripTop(line, gap) + 5));
  // The sign at the right of the top strip, beside line 3's tag.
  out.push_back(Moved({0, 434, 122, 500}, kUprightWidth - 124, kUprightTopPad + gap));
  for (int line = 3; line >= 1; --line) {
    const double top = LineTop(line);
    const double strip = UprightStripTop(line, gap);
    // The line's number and the multiplier in force, the "NEXT" "HAND" mark, the badge's
    // column: side by side along the strip.
    out.push_back(Moved({0, top + 35, 122, top + 100}, 4, strip));
    out.push_back(Moved({0, top - 5, 100, top + 35}, 126, strip + 10));
    out.push_back(Moved({122, top - 5, 205, top + 160}, 230, strip, kUprightBadgeSqueeze));
    out.push_back(Moved({200, top - 5, 885, top + 160}, 2, strip + kUprightStrip));
  }
  // The hold prompt under the cards; the win and bet panels, the small read-outs and the
  // balance in one row; the game's name under them.
  const double down = kGapsAboveReadouts * gap;
  out.push_back(Moved({420, 496, 540, 545}, column.promptLeft, column.promptTop + down));
  // The panels' pieces reach down over their larger forms too.
  out.push_back(Moved({0, 496, 262, 590}, -20, column.panelsTop + down));
  out.push_back(Moved({540, 496, 800, 582}, 249, column.panelsTop + down));
  out.push_back(Moved({800, 496, 960, 590}, 530, column.panelsTop + down));
  out.push_back(Moved({262, 550, 420, 582}, column.nameLeft, column.nameTop + down));
  return out;
}

}  // namespace

void KeepTextLegible(View& v) {
  constexpr double kLeastText = 11.05;  // CSS pixels, a hair over the least that reads
  int smallest = FontDetails(0).pixels;
  for (int font = 1; font < kFontCount; ++font)
    smallest = std::min(smallest, FontDetails(font).pixels);
  v.textScale = std::max(1.0, kLeastText / (smallest * v.scale));
}

View LegibleSideways(const View& viewport) {
  View v = viewport;
  if (!HeldUpright(v.width, v.height) && std::min(v.width, v.height) < kPhoneSide)
    KeepTextLegible(v);
  return v;
}

View UprightTableView(const View& viewport, bool interlude) {
  const double lead = StandingTableHeight(viewport);
  const double height = ColumnHeight(viewport, LargerColumn(viewport));
  View v = CutView(viewport, kUprightWidth, height, kSafeMargin, lead);
  KeepTextLegible(v);
  v.pieces = UprightPieces(ColumnOf(v), UprightGap(v, lead), interlude);
  return v;
}

Box StandingPayTableBox(const View& v) {
  const double lead = Lead(v);
  if (lead == 0) return {};
  return {4, -lead + 2, kUprightWidth - 4, -4};
}

namespace {

View SidewaysView(const View& viewport) {
  // Under the screen of a view a little taller than wide, the screen's own edges keep clear of the
  // viewport's: the balance panel takes taps right up to them.
  if (ArrangementFor(viewport) == Arrangement::Below) {
    View kept = FitView(viewport.width, viewport.height, viewport.insets, kSafeMargin);
    return ArrangementFor(kept) == Arrangement::Below ? kept : viewport;
  }
  if (ArrangementFor(viewport) != Arrangement::Inside) return viewport;
  if (const View strips = WithStrips(viewport); ArrangementFor(strips) == Arrangement::Sides)
    return strips;
  if (const View columns = WithColumns(viewport); ArrangementFor(columns) == Arrangement::Columns)
    return columns;
  // The screen's own bottom row runs to its edges: on any view but the screen itself it is
  // kept clear of the viewport's edges and insets.
  if (!viewport.insets.None() || viewport.Extended())
    return FitView(viewport.width, viewport.height, viewport.insets, kSafeMargin);
  return viewport;
}

}  // namespace

bool StackedUpright(const View& viewport) {
  if (HeldUpright(viewport.width, viewport.height)) return true;
  if (viewport.height <= viewport.width) return false;
  // A tall tablet fits the whole screen to its width and leaves a third of its height bare;
  // stacked, the lines take that height and the cards grow.
  const View stacked = CutView(viewport, kUprightWidth, ColumnHeight(viewport, false), kSafeMargin);
  const View whole = FitView(viewport.width, viewport.height, viewport.insets, kSafeMargin);
  return stacked.scale > whole.scale;
}

View GameRoomView(const View& viewport, bool interlude, bool payTable) {
  if (StackedUpright(viewport)) {
    if (!payTable) return UprightTableView(viewport, interlude);
    // The pay table's board has the column to itself, with nothing standing over it.
    const double height = ColumnHeight(viewport, LargerColumn(viewport));
    View v = CutView(viewport, kUprightWidth, height, kSafeMargin);
    KeepTextLegible(v);
    return v;
  }
  // A phone held sideways with a notch has the screen a little smaller than without.
  return LegibleSideways(SidewaysView(viewport));
}

Arrangement ArrangementFor(const View& v) {
  if (v.Cut()) return Arrangement::Upright;
  // Two finger-sized columns a side, or two rows under the screen, else the screen's own row.
  if (RoomBelow(v) >= kBelowRows * kRowHeight + 3 * kLeastGap) return Arrangement::Below;
  if (StripsFit(v)) return Arrangement::Sides;
  if (ColumnsFit(v)) return Arrangement::Columns;
  return Arrangement::Inside;
}

std::vector<Placement> GameRoomLayout(const View& view) {
  std::vector<Placement> out = FixedPart();
  // The balance panel takes taps too: it grows with the controls, and the panels beside it
  // with it.
  if (LargerControls(view))
    for (Placement& p : out)
      if (p.kind == Kind::BlankCredit || p.kind == Kind::BlankWin || p.kind == Kind::BlankBet)
        p.form = Form::Larger;
  const Arrangement arrangement = ArrangementFor(view);
  for (const auto& control : kControls) {
    const auto find = [&](const auto& cells) {
      return *std::find_if(std::begin(cells), std::end(cells), [&](const Cell& c) {
        return c.kind == control.kind && c.index == control.index;
      });
    };
    switch (arrangement) {
      case Arrangement::Inside: {
        const Cell& c = find(kInside);
        const double drop = c.row == kInsideRow ? DeckDrop(view) : 0;
        out.push_back({c.kind, c.index, c.column, c.row + drop, Form::Own});
        break;
      }
      case Arrangement::Sides:
        out.push_back(FromSides(find(kSides), view));
        break;
      case Arrangement::Below:
        out.push_back(FromBelow(find(kBelow), view));
        break;
      case Arrangement::Columns:
        out.push_back(FromColumns(find(kColumns), view));
        break;
      case Arrangement::Upright:
        out.push_back(FromUpright(Tablet(view)           ? find(kTabletDeck)
                                  : LargerControls(view) ? find(kUprightLarger)
                                                         : find(kUpright),
                                  view));
        break;
    }
  }
  return out;
}

Box ColumnPanel(const View& v) {
  if (ArrangementFor(v) != Arrangement::Columns) return {};
  constexpr double kReadoutBandTop = 496;
  return {InnerColumn() - kLeastGap / 2, v.area.top, v.area.right, kReadoutBandTop};
}

Box UprightReadoutBand(const View& v) {
  const double down = kGapsAboveReadouts * UprightGap(v);
  const Column& column = ColumnOf(v);
  return {v.area.left, column.promptTop - 4 + down, v.area.right, column.noticeTop + 26 + down};
}

Box UprightDeck(const View& v) {
  return {v.area.left, ColumnOf(v).controlsTop + kGapsAboveControls * UprightGap(v) - 14,
          v.area.right, v.area.bottom};
}

Box UprightLine(const View& v, int line) {
  const double top = UprightStripTop(line, UprightGap(v));
  return {0, top, kUprightWidth, top + kUprightLinePitch};
}

double UprightColumnWidth() {
  return kUprightWidth;
}

Spot SaveNoticeSpot(const View& view) {
  if (ArrangementFor(view) == Arrangement::Upright)
    return {kUprightWidth / 2, ColumnOf(view).noticeTop + kGapsAboveReadouts * UprightGap(view)};
  if (ArrangementFor(view) == Arrangement::Inside) return {480, 541};
  return {480, 615};
}

Spot HintTextSpot(const View& view) {
  if (ArrangementFor(view) == Arrangement::Upright)
    return {kUprightWidth / 2, ColumnOf(view).hintTop + kGapsAboveReadouts * UprightGap(view)};
  if (ArrangementFor(view) == Arrangement::Inside) return {480, 541};
  return {480, 592};
}

bool NoticeSharesHintLine(const View& view) {
  const Spot notice = SaveNoticeSpot(view), hint = HintTextSpot(view);
  return notice.x == hint.x && notice.y == hint.y;
}

double HintTextWidth(const View& view) {
  if (ArrangementFor(view) == Arrangement::Upright) return kUprightWidth - 16;
  return ArrangementFor(view) == Arrangement::Inside ? 360 : 900;
}

}  // namespace velmora
