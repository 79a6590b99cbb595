// LoadAtGameStart: the sequence that runs once when the game starts, before the main menu:
// load the save file, apply defaults, grant the first balance, seed cards, start adverts.
#pragma once

namespace velmora {

struct GlobalState;
struct Platform;

void LoadAtGameStart(GlobalState& g, Platform& platform);

}  // namespace velmora
