#include "screens/game_layout.h"

#include <array>

namespace velmora {

namespace {

// Cards: five columns 134 pixels apart; line 3 on top, line 1 at the bottom, 165 apart like
// the badge places.
constexpr double kCardLeft = 215;
constexpr double kCardPitch = 134;
constexpr double kLineTop[4] = {0, 340, 175, 10};

constexpr Spot kBadgeSpots[4] = {{0, 0}, {123, 353}, {123, 188}, {123, 23}};

// A badge is set falling at 4 pixels a frame in the frame of the DEAL press, so in the k-th
// frame after it has fallen 4 (k + 1). Its Stopper stands 124 pixels under the badge's lower
// edge: the badge first touches it 31 frames after the press, the frame the first card lands
// at the slowest speed (one frame, then half a second) and later than that at every other
// speed, and then rests 124 pixels below its place. That leaves a badge of 36 pixels clear of
// the new one made at its place and of the next line's place 165 pixels down.
constexpr double kBadgeBottomBelowPlace = 36 - 19;
constexpr double kRestingFall = 124;
constexpr double kStopperDrop = kBadgeBottomBelowPlace + kRestingFall;

// The bottom row, left to right.
constexpr double kBottomRow = 585;

constexpr double kCardXs[5] = {kCardLeft, kCardLeft + kCardPitch, kCardLeft + 2 * kCardPitch,
                               kCardLeft + 3 * kCardPitch, kCardLeft + 4 * kCardPitch};

constexpr Placement kBottomButtons[] = {
    {Kind::HomeMenu, 0, 8, kBottomRow},     {Kind::Paytable, 0, 106, kBottomRow},
    {Kind::SpeedPick, 0, 214, kBottomRow},  {Kind::Hint, 0, 322, kBottomRow},
    {Kind::DealSpin, 0, 420, kBottomRow},   {Kind::SelectLines, 0, 574, kBottomRow},
    {Kind::BetPerLine, 0, 704, kBottomRow}, {Kind::BetMax, 0, 834, kBottomRow},
};

// The panels under the WIN, bet and balance read-outs, which are drawn at their middles.
constexpr Placement kPanels[] = {
    {Kind::BlankWin, 0, 24, 505},
    {Kind::BlankBet, 0, 144, 505},
    {Kind::BlankCredit, 0, 800, 505},
};

// The denomination buttons stand in a column at the right of the cards.
constexpr double kDenominationX = 876;
constexpr double kDenominationTop = 10;
constexpr double kDenominationPitch = 68;

constexpr auto kLayout = [] {
  std::array<Placement, 40> out{};
  int n = 0;
  out[n++] = {Kind::Felt, 0, 0, 0};
  out[n++] = {Kind::GameController, 0, 0, 0};
  for (int index = 1; index <= 15; ++index) {
    const int line = index <= 5 ? 2 : index <= 10 ? 1 : 3;
    out[n++] = {Kind::Card, index, kCardXs[(index - 1) % 5], kLineTop[line]};
  }
  for (int line = 1; line <= 3; ++line)
    out[n++] = {Kind::Stopper, line, kBadgeSpots[line].x, kBadgeSpots[line].y + kStopperDrop};
  // The sign stands under line 1's tag, left of the column the badges fall in.
  out[n++] = {Kind::Sign, 0, 4, 437};
  for (const Placement& p : kPanels) out[n++] = p;
  for (const Placement& p : kBottomButtons) out[n++] = p;
  for (int d = 0; d < 7; ++d)
    out[n++] = {Kind::Denomination, d, kDenominationX, kDenominationTop + kDenominationPitch * d};
  // The sound switch in the corner above the line marks, clear of the cards and the badges.
  out[n++] = {Kind::SoundSwitch, 0, 14, 4};
  if (n != static_cast<int>(out.size())) throw "every placement is listed once";
  return out;
}();

}  // namespace

std::span<const Placement> GameRoomLayout() {
  return kLayout;
}

Spot BadgeSpot(int line) {
  return kBadgeSpots[line];
}

}  // namespace velmora
