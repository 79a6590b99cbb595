// The game: its one record and its engine, started and stepped by a host.
#pragma once

#include "platform/engine.h"
#include "platform/platform.h"
#include "play/global_state.h"

namespace velmora {

class Game {
 public:
  explicit Game(Platform& platform) : platform(platform), engine(state, platform) {}
  // Game start: the save file is read and the main menu starts; no frame runs.
  void Start();
  void Frame() { engine.Frame(); }

  Platform& platform;
  GlobalState state;
  Engine engine;
};

}  // namespace velmora
