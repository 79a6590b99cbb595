#include "save/game_start.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/platform.h"
#include "save/save_store.h"
#include "state/denominations.h"
#include "state/game_types.h"
#include "state/global_state.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr double kSpeeds[] = {1, 2, 3, 4};

// The balance and the best win are never negative; the net results, overall and each game
// type's, may be.
constexpr double GlobalState::*kBalances[] = {&GlobalState::credit, &GlobalState::bestwin};
constexpr double GlobalState::*kCounts[] = {
    &GlobalState::wins,         &GlobalState::spins,     &GlobalState::royals,
    &GlobalState::fourofakinds, &GlobalState::gooseeggs,
};

bool IsCount(double value) {
  return value >= 0 && value < kFigureLimit && value == std::floor(value);
}

// Fields that start every run at 0: the menu display, the session figures, advert pacing.
constexpr double GlobalState::*kRunFields[] = {
    &GlobalState::statsflashing,    &GlobalState::royalspercent, &GlobalState::fourofakindspercent,
    &GlobalState::gooseeggspercent, &GlobalState::colorchange,   &GlobalState::wonahand,
    &GlobalState::sessionwagered,   &GlobalState::sessionmoney,  &GlobalState::sessionpercent,
    &GlobalState::adisready,
};

bool IsGameTypeNumber(double value) {
  for (const GameType& type : GameTypes())
    if (type.pokertype == value) return true;
  return false;
}

void KeepNetResult(double& field) {
  field = RoundCents(field);
  if (!(std::fabs(field) < kFigureLimit)) field = 0;
}

template <std::size_t N>
bool OneOf(double value, const double (&allowed)[N]) {
  return std::find(std::begin(allowed), std::end(allowed), value) != std::end(allowed);
}

// A missing key reads 0 and takes its default; so does a value the game itself never writes
// (an edited file), since nothing downstream knows what to make of it.
void ApplyDefaults(GlobalState& g) {
  if (FindDenomination(g.denom) == nullptr) g.denom = 1;
  if (g.music == 0) g.music = 1;
  if (g.theme == 0) g.theme = 1;
  if (!OneOf(g.speedpick, kSpeeds)) g.speedpick = 2;
  if (!IsGameTypeNumber(g.pokertype)) g.pokertype = GameTypes().front().pokertype;
  // Money is whole cents from the first figure on, whatever an edited file says; a figure
  // past what the game can show exactly is no figure of the game's.
  for (auto field : kBalances) {
    g.*field = RoundCents(g.*field);
    if (!(g.*field >= 0 && g.*field < kFigureLimit)) g.*field = 0;
  }
  KeepNetResult(g.overall);
  for (const GameType& type : GameTypes()) KeepNetResult(g.*type.figure);
  for (auto field : kCounts)
    if (!IsCount(g.*field)) g.*field = 0;
  // Any launch count but none at all means the first balance was granted already; one that
  // cannot be a count starts again from one launch rather than granting a second balance.
  if (g.firstlaunch != 0 && !(IsCount(g.firstlaunch) && g.firstlaunch >= 1)) g.firstlaunch = 1;
}

}  // namespace

void LoadAtGameStart(GlobalState& g, Platform& platform) {
  LoadSavedKeys(platform.ini, g);
  ApplyDefaults(g);
  g.pokergame = GameName(static_cast<int>(g.pokertype));
  for (auto field : kRunFields) g.*field = 0;
  platform.random.SeedForRun();
  const bool first = g.firstlaunch == 0;
  if (first) g.credit = 500;
  g.firstlaunch += 1;
  // The write-back, the grant and the launch count go to storage together, in the order each
  // would be written alone: one text flushed to the disk before the first frame rather than
  // three, and nothing runs in between that could read the file.
  if (first) {
    SaveGroups(platform.ini, g,
               {WriteGroup::kWriteBack, WriteGroup::kFirstLaunchCredit, WriteGroup::kFirstLaunch});
  } else {
    SaveGroups(platform.ini, g, {WriteGroup::kWriteBack, WriteGroup::kFirstLaunch});
  }
  platform.ads.Initialise();
}

}  // namespace velmora
