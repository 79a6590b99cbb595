// The game's pictures, fonts and sounds gathered as the plain data the hosts receive.
#pragma once

#include "platform/game_art.h"

namespace velmora {

const GameArt& ArtForHosts();

}  // namespace velmora
