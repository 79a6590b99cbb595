// The game-type table: a row copied for a new game type and left half edited would pay by
// the wrong table, save one game's net result under another's key, or share an object name,
// and nothing else would say so until a player's figures went wrong.
#include "state/game_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/pictures.h"
#include "drive_fixture.h"
#include "game.h"
#include "rules/classifier.h"
#include "rules/long_run_values.h"
#include "rules/pay_tables.h"
#include "rules/perfect_endings.h"
#include "save/record_store.h"
#include "screen_texts.h"
#include "state/player_record.h"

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

// A game type reaches the player through the menu, the record, the hint and the rules pages as
// well: each keeps a table of its own by game type, and a row missing from one would show
// nothing, save nothing or advise from nothing.
TEST(GameTypes, EveryGameTypeHasItsButtonPicturesFiguresRecordKeysAndRules) {
  DriveSteps s;
  s.Run("start\nframes 1\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  Engine& e = s.session().game()->engine;
  GlobalState g;
  std::set<std::string> keys;
  for (const RecordKey& k : RecordKeys()) EXPECT_TRUE(keys.insert(k.key).second) << k.key;
  double buttonsEnd = 0;
  for (const GameType& type : GameTypes()) {
    const int t = type.pokertype;
    SCOPED_TRACE(std::string(type.name));

    // Its button, on the screen, in the table's order and a finger's width clear of the last.
    const Object* button = e.Find(MenuButtonName(type));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->picture, &Pic(PicturesOf(t).menuButton));
    EXPECT_GE(button->x, buttonsEnd + 30);
    buttonsEnd = button->x + button->picture->width;
    EXPECT_LE(buttonsEnd + 30, kScreenWidth);
    EXPECT_NE(PicturesOf(t).overlay, PicturesOf(t).menuButton);

    // The hint's long-run values at every bet that carries a multiplier, and the record's
    // perfect-play endings, which share out every deal, at every bet.
    for (int bpl : {5, 10})
      for (int lines = 1; lines <= 3; ++lines)
        EXPECT_NE(FindStoredChain(t, bpl, lines), nullptr) << bpl << " x " << lines;
    for (int slot = 0; slot < kBetLevelCount; ++slot) {
      double shares = 0;
      for (int c = 0; c < kHandCategories; ++c) shares += PerfectPlayShare(t, slot, c);
      EXPECT_NEAR(shares, 1, 1e-6) << "bet slot " << slot;
    }
    for (int lines = 1; lines <= 3; ++lines) {
      double shares = 0;
      for (int c = 0; c < kHandCategories; ++c) shares += LongRunPlayShare(t, lines, c);
      EXPECT_NEAR(shares, 1, 1e-6) << "long run on " << lines;
    }

    // A key for every figure the record keeps of it.
    std::set<const double*> kept;
    for (const RecordKey& k : RecordKeys())
      if (k.pokertype == t) kept.insert(&RecordFigure(g, k));
    const GameRecord& game = g.record.games[t];
    std::vector<const double*> figures = {&game.hands, &game.wagered, &game.won};
    for (const double& betlines : game.betlines) figures.push_back(&betlines);
    for (const double& toplines : game.toplines) figures.push_back(&toplines);
    for (int c = 0; c < kFinalCategories; ++c)
      if (CategoryOfGame(t, static_cast<HandCategory>(c))) figures.push_back(&game.finals[c]);
    for (const double* figure : figures) EXPECT_EQ(kept.count(figure), 1u);
    EXPECT_EQ(kept.size(), figures.size());
  }

  // Its paragraph on the rules pages, under its name.
  s.Run("tap MenuHelp\nframes 2\ntap PageNext\nframes 1\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  for (const GameType& type : GameTypes())
    EXPECT_TRUE(testing_screens::Drawn(s, std::string(type.name))) << type.name;
}

}  // namespace
}  // namespace velmora
