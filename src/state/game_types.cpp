/*
 * Keeps the game types in one constant table whose row order is their numbering, so a number
 * becomes a row by subtracting one. Lookups by number, the object names and the net-result figure
 * all go through that table. The build stops if the rows are out of order or their count differs
 * from kGameTypeCount.
 */
#include "state/game_types.h"

#include <array>
#include <string>

namespace velmora {

namespace {

using G = GlobalState;

constexpr GameType kGameTypes[] = {
    {1, "JACKS OR BETTER", "JOB", false, &G::jacksorbetter, "jacksorbetter"},
    {2, "DOUBLE DOUBLE BONUS", "DDBP", true, &G::doubledoublebonus, "doubledoublebonus"},
    {3, "TRIPLE DOUBLE BONUS", "TDBP", true, &G::tripledoublebonus, "tripledoublebonus"},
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

// The reference must be to a row of kGameTypes itself: the index is its distance from the first
// row, which a copied GameType would not give.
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

// The row's member pointer picks the field: pokertype 2 yields g.doubledoublebonus, and 0 yields
// g.jacksorbetter, since GameTypeOf falls back to the first row.
double& GameFigure(GlobalState& g) {
  return g.*GameTypeOf(static_cast<int>(g.pokertype)).figure;
}

}  // namespace velmora
