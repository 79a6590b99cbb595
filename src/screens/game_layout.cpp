#include "screens/game_layout.h"

#include <algorithm>
#include <array>

#include "play/table_places.h"

namespace velmora {

namespace {

// Cards: five columns 136 pixels apart, far enough for a finger between two cards on a
// phone; each line's row at its fixed top.
constexpr double kCardLeft = 211;
constexpr double kCardPitch = 136;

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
    out.push_back({Kind::Card, index, kCardLeft + kCardPitch * ((index - 1) % 5), LineTop(line)});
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

// On the screen alone: the bottom row, and the denomination chips in a column at the right of
// the cards. Cells here are pixels.
constexpr Cell kInside[] = {
    {Kind::HomeMenu, 0, 8, 588},
    {Kind::Paytable, 0, 106, 588},
    {Kind::SpeedPick, 0, 214, 588},
    {Kind::Hint, 0, 322, 588},
    {Kind::DealSpin, 0, 420, 588},
    {Kind::SelectLines, 0, 574, 588},
    {Kind::BetPerLine, 0, 704, 588},
    {Kind::BetMax, 0, 834, 588},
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

// The finger-sized controls: a square button, and DEAL/DRAW two columns wide and taller (its
// picture's size). A gap of 16 pixels stays 8 CSS pixels on the smallest phone that shows
// the strips.
constexpr double kFinger = 80;
constexpr double kDealHeight = 96;
constexpr double kLeastGap = 16;
constexpr double kRowHeight = 96;

bool IsDeal(Kind k) {
  return k == Kind::DealSpin;
}

Placement FromSides(const Cell& c, const View& v) {
  const double strip = -v.area.left;
  const double gap = std::clamp((strip - 2 * kFinger) / 3, kLeastGap, 32.0);
  const double margin = (strip - 2 * kFinger - gap) / 2;
  const double columns[4] = {v.area.left + margin, v.area.left + margin + kFinger + gap,
                             kScreenWidth + margin, kScreenWidth + margin + kFinger + gap};
  const double height = v.area.bottom - v.area.top;
  const double rowGap = (height - kSideRows * kFinger) / (kSideRows + 1);
  const double row = v.area.top + rowGap + c.row * (kFinger + rowGap);
  const double x = columns[static_cast<int>(c.column)];
  const double y = IsDeal(c.kind) ? row + (kFinger - kDealHeight) / 2 : row;
  return {c.kind, c.index, x, y, true};
}

Placement FromBelow(const Cell& c, const View& v) {
  const double pitch = kFinger + kLeastGap;
  const double margin = (kScreenWidth - kBelowColumns * pitch + kLeastGap) / 2;
  const double room = v.area.bottom - kScreenHeight;
  const double rowGap = std::min(48.0, (room - kBelowRows * kRowHeight) / (kBelowRows + 1));
  const double row = kScreenHeight + rowGap + c.row * (kRowHeight + rowGap);
  const double height = IsDeal(c.kind) ? kDealHeight : kFinger;
  return {c.kind, c.index, margin + c.column * pitch, row + (kRowHeight - height) / 2, true};
}

}  // namespace

Arrangement ArrangementFor(const View& v) {
  // Two finger-sized columns a side, or two rows under the screen, else the screen's own row.
  if (v.area.bottom - kScreenHeight >= kBelowRows * kRowHeight + 3 * kLeastGap)
    return Arrangement::Below;
  if (-v.area.left >= 2 * kFinger + kLeastGap) return Arrangement::Sides;
  return Arrangement::Inside;
}

std::vector<Placement> GameRoomLayout(const View& view) {
  std::vector<Placement> out = FixedPart();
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
        out.push_back({c.kind, c.index, c.column, c.row, false});
        break;
      }
      case Arrangement::Sides:
        out.push_back(FromSides(find(kSides), view));
        break;
      case Arrangement::Below:
        out.push_back(FromBelow(find(kBelow), view));
        break;
    }
  }
  return out;
}

Spot SaveNoticeSpot(const View& view) {
  if (ArrangementFor(view) == Arrangement::Inside) return {480, 541};
  return {480, 615};
}

Spot HintTextSpot(const View& view) {
  if (ArrangementFor(view) == Arrangement::Inside) return {480, 541};
  return {480, 592};
}

bool NoticeSharesHintLine(const View& view) {
  const Spot notice = SaveNoticeSpot(view), hint = HintTextSpot(view);
  return notice.x == hint.x && notice.y == hint.y;
}

double HintTextWidth(const View& view) {
  return ArrangementFor(view) == Arrangement::Inside ? 400 : 900;
}

}  // namespace velmora
