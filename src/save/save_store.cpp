#include "save/save_store.h"

#include "platform/ini_store.h"
#include "save/record_store.h"

namespace velmora {

namespace {

using G = GlobalState;

constexpr SaveKey kSavedKeys[] = {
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
    {"stats", "jacksorbetter", &G::jacksorbetter},
    {"stats", "doubledoublebonus", &G::doubledoublebonus},
    {"stats", "tripledoublebonus", &G::tripledoublebonus},
};

constexpr SaveKey kWriteBack[] = {
    {"prefs", "denom", &G::denom},         {"prefs", "music", &G::music},
    {"prefs", "theme", &G::theme},         {"prefs", "speedpick", &G::speedpick},
    {"prefs", "pokertype", &G::pokertype},
};
constexpr SaveKey kFirstLaunchCredit[] = {{"fakemoney", "credit", &G::credit}};
constexpr SaveKey kFirstLaunch[] = {{"prefs", "firstlaunch", &G::firstlaunch}};
constexpr SaveKey kNewHand[] = {
    {"fakemoney", "credit", &G::credit},
    {"fakemoney", "overall", &G::overall},
    {"fakemoney", "spins", &G::spins},
    {"stats", "jacksorbetter", &G::jacksorbetter},
    {"stats", "doubledoublebonus", &G::doubledoublebonus},
    {"stats", "tripledoublebonus", &G::tripledoublebonus},
};
constexpr SaveKey kLinePaid[] = {
    {"fakemoney", "credit", &G::credit},
    {"fakemoney", "overall", &G::overall},
    {"fakemoney", "bestwin", &G::bestwin},
    {"fakemoney", "wins", &G::wins},
    {"fakemoney", "royals", &G::royals},
    {"fakemoney", "fourofakinds", &G::fourofakinds},
    {"stats", "jacksorbetter", &G::jacksorbetter},
    {"stats", "doubledoublebonus", &G::doubledoublebonus},
    {"stats", "tripledoublebonus", &G::tripledoublebonus},
};
constexpr SaveKey kNoLinePaid[] = {{"fakemoney", "gooseeggs", &G::gooseeggs}};
constexpr SaveKey kDenomination[] = {{"prefs", "denom", &G::denom}};
constexpr SaveKey kSpeed[] = {{"prefs", "speedpick", &G::speedpick}};

struct GroupEntry {
  WriteGroup group;
  std::span<const SaveKey> keys;
};

constexpr GroupEntry kGroups[] = {
    {WriteGroup::kWriteBack, kWriteBack},
    {WriteGroup::kFirstLaunchCredit, kFirstLaunchCredit},
    {WriteGroup::kFirstLaunch, kFirstLaunch},
    {WriteGroup::kNewHand, kNewHand},
    {WriteGroup::kLinePaid, kLinePaid},
    {WriteGroup::kNoLinePaid, kNoLinePaid},
    {WriteGroup::kDenomination, kDenomination},
    {WriteGroup::kSpeed, kSpeed},
};

}  // namespace

std::span<const SaveKey> SavedKeys() {
  return kSavedKeys;
}

std::span<const SaveKey> GroupKeys(WriteGroup group) {
  for (const GroupEntry& entry : kGroups)
    if (entry.group == group) return entry.keys;
  return {};
}

void LoadSavedKeys(IniStore& ini, GlobalState& g) {
  ini.Open();
  for (const SaveKey& k : kSavedKeys) g.*k.field = ini.Read(k.section, k.key);
  ReadRecordKeys(ini, g);
  ini.Close();
}

void SaveGroup(IniStore& ini, const GlobalState& g, WriteGroup group) {
  ini.Open();
  for (const SaveKey& k : GroupKeys(group)) ini.Write(k.section, k.key, g.*k.field);
  WriteRecordKeys(ini, g, group);
  ini.Close();
}

}  // namespace velmora
