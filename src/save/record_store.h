// The player's own settings and figures beyond the statistics line, kept in a section
// "record" of the save file; and the sound setting's own write.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "save/save_store.h"

namespace velmora {

class IniStore;
struct GlobalState;

inline constexpr std::string_view kRecordSection = "record";

// How a stored value that the game never writes reads back: anything negative or not a finite
// number reads 0 first.
enum class Reading {
  kSwitch,  // 1 is on, anything else off
  kCount,   // whole numbers only
  kMoney,   // to the cent, below the money figures' limit
  kSum,     // any figure
};

// Which figures of a kind one key stands for.
enum class Scope {
  kWhole,       // one figure for the whole record
  kGameType,    // one for each game type
  kByCategory,  // one for each game type and hand category it has
  kByBetLevel,  // one for each game type and bet per line
  kByLines,     // one for each game type and number of lines, 1 to 3
};

// When the figures of a kind are written, within a write group of the save file.
enum class Moment {
  kOwnWrite,    // only by a write of its own
  kNewHand,     // a hand dealt; one by bet level writes the bet played
  kWin,         // a line paid
  kLineEnd,     // a hand settled; one by category writes those the played lines ended in
  kJudgedHold,  // a hand settled whose hold was weighed
  kTopBetHand,  // a hand dealt at 10 a line; one by lines writes the lines played
  kOnceSet,     // a hand dealt once the figure is set: a bet tap stores nothing, so a notice
                // of the table's is kept as told with the next hand
};

// One kind of figure of the record: a row of the table the keys are made from.
struct RecordFigureKind {
  std::string_view name;  // the key; after the game type's prefix where there is one
  Scope scope;
  Reading reading;
  Moment moment;
  // The figure itself, for a game type and category or bet slot where the scope has them.
  double& (*figure)(GlobalState& g, int pokertype, int index);
};

// One key of the section and the figure it holds.
struct RecordKey {
  std::string key;
  const RecordFigureKind* kind;
  int pokertype = 0;  // for the figures of one game type
  int index = 0;      // the category, the bet slot, or the lines less one
};

// Every key of the section, in the order they are read.
std::span<const RecordKey> RecordKeys();
double& RecordFigure(GlobalState& g, const RecordKey& k);

// Reads the section within an opening of the file; a missing section reads as zeros, and a
// value the game never writes (negative, not whole where a count is meant, too large) as 0.
void ReadRecordKeys(IniStore& ini, GlobalState& g);
// Writes the record's figures that belong with a write group, within its opening.
void WriteRecordKeys(IniStore& ini, const GlobalState& g, WriteGroup group);

// Writes "prefs" "music" alone, when the player turns the sound off or on.
void SaveMusic(IniStore& ini, const GlobalState& g);
// Writes "record" "trainer" alone, when the player turns the trainer off or on.
void SaveTrainer(IniStore& ini, const GlobalState& g);

}  // namespace velmora
