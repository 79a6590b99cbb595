// Where everything on the game screen stands, as data. The positions the rules fix (badge
// places, label and marker offsets from the cards, read-out texts) are kept here or derived
// from these places; the rest is laid out so that no two tap-taking boxes overlap.
#pragma once

#include <span>

namespace velmora {

enum class Kind {
  Felt,
  GameController,
  Card,
  Stopper,
  Sign,
  BlankWin,
  BlankBet,
  BlankCredit,
  DealSpin,
  SelectLines,
  BetPerLine,
  BetMax,
  SpeedPick,
  Paytable,
  HomeMenu,
  Hint,
  Denomination,
  SoundSwitch,
};

struct Placement {
  Kind kind;
  int index;  // card 1..15, denomination 0..6, stopper line 1..3; else 0
  double x;
  double y;
};

std::span<const Placement> GameRoomLayout();

// Where line 1..3's multiplier badge is created.
struct Spot {
  double x;
  double y;
};
Spot BadgeSpot(int line);

}  // namespace velmora
