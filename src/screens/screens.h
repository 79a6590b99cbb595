// The game's two screens.
#pragma once

#include "platform/engine.h"

namespace velmora {

const Screen& MainMenu();
const Screen& GameRoom();

}  // namespace velmora
