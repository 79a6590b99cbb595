// The player's own pages, reached from the main menu: the record and the rules of play.
#pragma once

#include "platform/engine.h"

namespace velmora {

const Screen& RecordScreen();
const Screen& HelpScreen();

}  // namespace velmora
