// The player's own settings and figures beyond the statistics line, kept in a section
// "record" of the save file; and the sound setting's own write.
#pragma once

#include <span>
#include <string>

#include "save/save_store.h"

namespace velmora {

class IniStore;
struct GlobalState;

inline constexpr std::string_view kRecordSection = "record";

// One key of the section and the figure it holds.
struct RecordKey {
  enum class Figure {
    kTrainer,
    kJudged,
    kBestHold,
    kGivenUp,
    kHands,
    kWagered,
    kWon,
    kFinal,
    kBet
  };
  std::string key;
  Figure figure;
  int pokertype = 0;  // for the figures of one game type
  int index = 0;      // the category of kFinal, the bet slot of kBet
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
