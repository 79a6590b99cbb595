/*
 * Ties the save file's keys to fields of GlobalState through lists of section, key and member
 * pointer. Loading walks the full list once; saving picks the shorter list of each write group and
 * copies the fields out. Both hand over to the record's functions before closing, so the record
 * section shares the same opening. A new stored key needs an entry in the full list to be read and
 * one in a group's list to be written by SaveGroups.
 */
#include "save/save_store.h"

#include <vector>

#include "platform/ini_store.h"
#include "save/record_store.h"
#include "state/game_types.h"

namespace velmora {

namespace {

using G = GlobalState;

// Every group that writes the game types' net results writes them last, one key in the
// "stats" section for each game type, in the table's order.
std::vector<SaveKey> WithNetResults(std::initializer_list<SaveKey> keys) {
  std::vector<SaveKey> out(keys);
  for (const GameType& type : GameTypes()) out.push_back({"stats", type.figureKey, type.figure});
  return out;
}

// Built on the first call and unchanged afterwards, so spans over it stay valid.
const std::vector<SaveKey>& SavedKeyList() {
  static const std::vector<SaveKey> keys = WithNetResults({
      {"prefs", "denom", &G::denom},
      {"prefs", "music", &G::music},
      {"prefs", "theme", &G::theme},
      {"prefs", "speedpick", &G::speedpick},
      {"prefs", "pokertype", &G::pokertype},
      {"prefs", "firstlaunch", &G::firstlaunch},
      {"fakemoney", "credit", &G::credit},
      {"fakemoney", "overall", &G::overall},
      {"fakemoney", "wins", &G::wins},
      {"fakemoney", "spins", &G::spins},
      {"fakemoney", "royals", &G::royals},
      {"fakemoney", "fourofakinds", &G::fourofakinds},
      {"fakemoney", "gooseeggs", &G::gooseeggs},
      {"fakemoney", "bestwin", &G::bestwin},
  });
  return keys;
}

constexpr SaveKey kWriteBack[] = {
    {"prefs", "denom", &G::denom},         {"prefs", "music", &G::music},
    {"prefs", "theme", &G::theme},         {"prefs", "speedpick", &G::speedpick},
    {"prefs", "pokertype", &G::pokertype},
};
constexpr SaveKey kFirstLaunchCredit[] = {{"fakemoney", "credit", &G::credit}};
constexpr SaveKey kFirstLaunch[] = {{"prefs", "firstlaunch", &G::firstlaunch}};
// The credit, overall and spins figures are stored by the new hand's group, so only this count is
// left to write.
constexpr SaveKey kNoLinePaid[] = {{"fakemoney", "gooseeggs", &G::gooseeggs}};
constexpr SaveKey kDenomination[] = {{"prefs", "denom", &G::denom}};
constexpr SaveKey kSpeed[] = {{"prefs", "speedpick", &G::speedpick}};

// The vector is static because the span only points into it; a plain local would be gone on
// return.
std::span<const SaveKey> NewHandKeys() {
  static const std::vector<SaveKey> keys = WithNetResults({
      {"fakemoney", "credit", &G::credit},
      {"fakemoney", "overall", &G::overall},
      {"fakemoney", "spins", &G::spins},
  });
  return keys;
}

// Spins is absent because the new hand's group stores it; credit and overall appear in both.
std::span<const SaveKey> LinePaidKeys() {
  static const std::vector<SaveKey> keys = WithNetResults({
      {"fakemoney", "credit", &G::credit},
      {"fakemoney", "overall", &G::overall},
      {"fakemoney", "bestwin", &G::bestwin},
      {"fakemoney", "wins", &G::wins},
      {"fakemoney", "royals", &G::royals},
      {"fakemoney", "fourofakinds", &G::fourofakinds},
  });
  return keys;
}

}  // namespace

std::span<const SaveKey> SavedKeys() {
  return SavedKeyList();
}

std::span<const SaveKey> GroupKeys(WriteGroup group) {
  switch (group) {
    case WriteGroup::kWriteBack:
      return kWriteBack;
    case WriteGroup::kFirstLaunchCredit:
      return kFirstLaunchCredit;
    case WriteGroup::kFirstLaunch:
      return kFirstLaunch;
    case WriteGroup::kNewHand:
      return NewHandKeys();
    case WriteGroup::kLinePaid:
      return LinePaidKeys();
    case WriteGroup::kNoLinePaid:
      return kNoLinePaid;
    case WriteGroup::kDenomination:
      return kDenomination;
    case WriteGroup::kSpeed:
      return kSpeed;
  }
  // Reached only by a value that is no named group: it gets an empty span, so nothing is written
  // for it.
  return {};
}

void LoadSavedKeys(IniStore& ini, GlobalState& g) {
  ini.Open();
  for (const SaveKey& k : SavedKeyList()) g.*k.field = ini.Read(k.section, k.key);
  // Must come before Close, since the record is read within this opening.
  ReadRecordKeys(ini, g);
  ini.Close();
}

void SaveGroup(IniStore& ini, const GlobalState& g, WriteGroup group) {
  SaveGroups(ini, g, {group});
}

void SaveGroups(IniStore& ini, const GlobalState& g, std::initializer_list<WriteGroup> groups) {
  ini.Open();
  // The state is const throughout, so a key shared by two groups, such as credit in kNewHand and
  // kLinePaid, is written twice with the same value.
  for (const WriteGroup group : groups) {
    for (const SaveKey& k : GroupKeys(group)) ini.Write(k.section, k.key, g.*k.field);
    // Called for every group; it returns without writing for those that have no record figures.
    WriteRecordKeys(ini, g, group);
  }
  ini.Close();
}

}  // namespace velmora
