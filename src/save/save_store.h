// SaveStore: the save file as the game sees it — its sections and keys, the field each key
// holds, and the groups of keys that each step of the game writes together.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "state/global_state.h"

namespace velmora {

class IniStore;

inline constexpr std::string_view kSaveFileName = "savedata.ini";

struct SaveKey {
  std::string_view section;
  std::string_view key;
  double GlobalState::*field;
};

enum class WriteGroup {
  kWriteBack,          // game start: the settings, after their defaults
  kFirstLaunchCredit,  // game start, first launch only: the granted balance
  kFirstLaunch,        // game start: the launch count
  kNewHand,            // a hand is dealt: the stake is taken
  kLinePaid,           // a hand settled in which a line paid
  kNoLinePaid,         // a hand settled in which no line paid
  kDenomination,       // the denomination changed
  kSpeed,              // the dealing speed changed
};

// Every stored key, in the order game start reads them.
std::span<const SaveKey> SavedKeys();
// The keys a group writes, in the order it writes them.
std::span<const SaveKey> GroupKeys(WriteGroup group);

// Reads every stored key into its field, in one opening of the file; a missing key reads 0.
void LoadSavedKeys(IniStore& ini, GlobalState& g);
// Writes the group's keys from their fields, in one opening of the file.
void SaveGroup(IniStore& ini, const GlobalState& g, WriteGroup group);
// Writes the groups' keys, one group after another, in one opening of the file: the text
// stored is the one the groups written one by one would leave, stored once.
void SaveGroups(IniStore& ini, const GlobalState& g, std::initializer_list<WriteGroup> groups);

}  // namespace velmora
