// The game-type table: a row copied for a new game type and left half edited would pay by
// the wrong table, save one game's net result under another's key, or share an object name,
// and nothing else would say so until a player's figures went wrong.
#include "state/game_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/pictures.h"
#include "rules/classifier.h"
#include "rules/pay_tables.h"

namespace velmora {
namespace {

bool Pays(const GameType& type, HandCategory category) {
  const std::span<const PayRow> rows = PayTable(type.pokertype);
  return std::any_of(rows.begin(), rows.end(),
                     [category](const PayRow& row) { return row.category == category; });
}

TEST(GameTypes, EveryRowIsItsOwnGameAndAgreesWithItself) {
  std::set<std::string> names, objects;
  std::set<const void*> payTables;
  GlobalState g;
  std::set<const double*> figures;
  std::set<PictureId> pictures;
  for (const GameType& type : GameTypes()) {
    SCOPED_TRACE(std::string(type.name));
    EXPECT_EQ(FindGameType(type.pokertype), &type);
    EXPECT_EQ(GameName(type.pokertype), type.name);
    EXPECT_TRUE(names.insert(std::string(type.name)).second);
    EXPECT_TRUE(names.insert(std::string(type.shortName)).second);
    EXPECT_TRUE(objects.insert(std::string(MenuButtonName(type))).second);
    EXPECT_TRUE(objects.insert(std::string(OverlayName(type))).second);
    EXPECT_EQ(MenuButtonName(type), "Poker" + std::string(type.shortName));
    EXPECT_EQ(OverlayName(type), std::string(type.shortName) + "Payouts");
    EXPECT_TRUE(pictures.insert(PicturesOf(type.pokertype).menuButton).second);
    EXPECT_TRUE(pictures.insert(PicturesOf(type.pokertype).overlay).second);

    ASSERT_FALSE(PayTable(type.pokertype).empty());
    EXPECT_TRUE(payTables.insert(PayTable(type.pokertype).data()).second);
    // The classifier names fours the way the pay table pays them.
    EXPECT_EQ(IsBonusGame(type.pokertype), type.foursByRank);
    EXPECT_EQ(Pays(type, HandCategory::FourOfAKind), !type.foursByRank);
    EXPECT_EQ(Pays(type, HandCategory::Four5K), type.foursByRank);

    // The net result is saved under the name of the field that holds it.
    EXPECT_TRUE(figures.insert(&(g.*type.figure)).second);
    EXPECT_EQ(FindField(g, type.figureKey), &(g.*type.figure)) << type.figureKey;
    g.pokertype = type.pokertype;
    EXPECT_EQ(&GameFigure(g), &(g.*type.figure));
  }
  EXPECT_EQ(static_cast<int>(GameTypes().size()), kGameTypeCount);
}

TEST(GameTypes, ANumberThatNamesNoGameTypeFallsBackToTheFirst) {
  for (int pokertype : {0, -1, kGameTypeCount + 1}) {
    EXPECT_EQ(FindGameType(pokertype), nullptr) << pokertype;
    EXPECT_EQ(&GameTypeOf(pokertype), &GameTypes().front()) << pokertype;
    EXPECT_FALSE(IsBonusGame(pokertype)) << pokertype;
  }
}

}  // namespace
}  // namespace velmora
