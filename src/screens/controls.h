// The bet and option controls, and the way back to the main menu.
#pragma once

#include "screens/game_layout.h"

namespace velmora {

class Engine;

// Creates the control that stands at a placement of the game screen's layout.
void CreateControl(Engine& e, const Placement& p);
// The back key, watched every frame by the table's controller.
void WatchBackKey(Engine& e);

}  // namespace velmora
