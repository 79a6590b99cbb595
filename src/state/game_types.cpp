#include "state/game_types.h"

#include <array>
#include <string>

#include "rules/pay_table_rows.h"

namespace velmora {

namespace {

using G = GlobalState;

constexpr GameType kGameTypes[] = {
    {1, "JACKS OR BETTER", "JOB", pay_rows::kJacksOrBetterPays, false, &G::jacksorbetter,
     "jacksorbetter", sPokerJOB, sJOBPayouts},
    {2, "DOUBLE DOUBLE BONUS", "DDBP", pay_rows::kDoubleDoubleBonusPays, true,
     &G::doubledoublebonus, "doubledoublebonus", sPokerDDBP, sDDBPPayouts},
    {3, "TRIPLE DOUBLE BONUS", "TDBP", pay_rows::kTripleDoubleBonusPays, true,
     &G::tripledoublebonus, "tripledoublebonus", sPokerTDBP, sTDBPPayouts},
};

constexpr std::size_t kCount = std::size(kGameTypes);

constexpr bool NumberedInOrder() {
  for (std::size_t i = 0; i < kCount; ++i)
    if (kGameTypes[i].pokertype != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(NumberedInOrder(), "game types are numbered 1, 2, 3 ... in the table's order");
static_assert(kCount == kGameTypeCount, "GlobalState counts the game types too");

// The objects' names, made once from the short names and kept for the run, since objects
// hold their names as views.
struct ObjectNames {
  std::array<std::string, kCount> menuButtons;
  std::array<std::string, kCount> overlays;
};

const ObjectNames& Names() {
  static const ObjectNames names = [] {
    ObjectNames out;
    for (std::size_t i = 0; i < kCount; ++i) {
      out.menuButtons[i] = "Poker" + std::string(kGameTypes[i].shortName);
      out.overlays[i] = std::string(kGameTypes[i].shortName) + "Payouts";
    }
    return out;
  }();
  return names;
}

std::size_t IndexOf(const GameType& type) {
  return static_cast<std::size_t>(&type - kGameTypes);
}

}  // namespace

std::span<const GameType> GameTypes() {
  return kGameTypes;
}

const GameType* FindGameType(int pokertype) {
  if (pokertype < 1 || pokertype > static_cast<int>(kCount)) return nullptr;
  return &kGameTypes[pokertype - 1];
}

const GameType& GameTypeOf(int pokertype) {
  const GameType* type = FindGameType(pokertype);
  return type != nullptr ? *type : kGameTypes[0];
}

std::string_view MenuButtonName(const GameType& type) {
  return Names().menuButtons[IndexOf(type)];
}

std::string_view OverlayName(const GameType& type) {
  return Names().overlays[IndexOf(type)];
}

std::string_view GameName(int pokertype) {
  return GameTypeOf(pokertype).name;
}

double& GameFigure(GlobalState& g) {
  return g.*GameTypeOf(static_cast<int>(g.pokertype)).figure;
}

}  // namespace velmora
