#include "screens/game_layout.h"

#include <array>

#include "play/card_objects.h"

namespace velmora {

namespace {

// Cards: five columns 134 pixels apart; line 3 on top, line 1 at the bottom, 165 apart like
// the badge places.
constexpr double kCardLeft = 215;
constexpr double kCardPitch = 134;
constexpr double kLineTop[4] = {0, 340, 175, 10};

constexpr Spot kBadgeSpots[4] = {{0, 0}, {123, 353}, {123, 188}, {123, 23}};

constexpr double kCardXs[5] = {kCardLeft, kCardLeft + kCardPitch, kCardLeft + 2 * kCardPitch,
                               kCardLeft + 3 * kCardPitch, kCardLeft + 4 * kCardPitch};

constexpr auto kLayout = [] {
  std::array<Placement, 38> out{};
  int n = 0;
  out[n++] = {Kind::Felt, 0, 0, 0};
  out[n++] = {Kind::GameController, 0, 0, 0};
  for (int index = 1; index <= 15; ++index) {
    const int line = index <= 5 ? 2 : index <= 10 ? 1 : 3;
    out[n++] = {Kind::Card, index, kCardXs[(index - 1) % 5], kLineTop[line]};
  }
  // A Stopper under each line's badge place, a few frames' fall below it.
  for (int line = 1; line <= 3; ++line)
    out[n++] = {Kind::Stopper, line, kBadgeSpots[line].x, kBadgeSpots[line].y + 77};
  out[n++] = {Kind::Sign, 0, 12, 440};
  out[n++] = {Kind::BlankWin, 0, 24, 505};
  out[n++] = {Kind::BlankBet, 0, 144, 505};
  out[n++] = {Kind::BlankCredit, 0, 800, 505};
  out[n++] = {Kind::HomeMenu, 0, 8, 585};
  out[n++] = {Kind::Paytable, 0, 106, 585};
  out[n++] = {Kind::SpeedPick, 0, 214, 585};
  out[n++] = {Kind::DealSpin, 0, 420, 585};
  out[n++] = {Kind::SelectLines, 0, 574, 585};
  out[n++] = {Kind::BetPerLine, 0, 704, 585};
  out[n++] = {Kind::BetMax, 0, 834, 585};
  for (int d = 0; d < 7; ++d) out[n++] = {Kind::Denomination, d, 876, 10.0 + 68 * d};
  if (n != static_cast<int>(out.size())) throw "every placement is listed once";
  return out;
}();

}  // namespace

std::span<const Placement> GameRoomLayout() { return kLayout; }

double CardX(int index) { return kCardXs[CardObject::PositionOf(index) - 1]; }
double CardY(int index) { return kLineTop[CardObject::LineOf(index)]; }

Spot BadgeSpot(int line) { return kBadgeSpots[line]; }

}  // namespace velmora
