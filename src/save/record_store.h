// The player's own settings and figures beyond the statistics line: the sound setting's own
// write, and the section "record" of the save file.
#pragma once

namespace velmora {

class IniStore;
struct GlobalState;

// Writes "prefs" "music" alone, when the player turns the sound off or on.
void SaveMusic(IniStore& ini, const GlobalState& g);

}  // namespace velmora
