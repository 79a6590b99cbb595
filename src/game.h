// The game: its one record and its engine, started and stepped by a host.
#pragma once

#include "platform/engine.h"
#include "platform/game_art.h"
#include "platform/platform.h"
#include "screens/sound_switch.h"
#include "state/global_state.h"

namespace velmora {

class Game {
 public:
  // The game plays its sounds through the sound switch; every other device is the host's.
  explicit Game(Platform& devices)
      : audio(state, devices.audio),
        platform{devices.painter, audio, devices.random, devices.ini, devices.ads, devices.host},
        engine(state, platform) {}
  // Game start: the save file is read and the main menu starts; no frame runs.
  void Start();
  void Frame() { engine.Frame(); }
  // The main menu, where the back key means leaving the game.
  bool OnMainMenu() const;

  // The game's pictures, fonts and sounds, for the host's devices to paint and play; the
  // same for every run, so that devices made before the game can be handed them.
  static const GameArt& Art();

  GlobalState state;
  SwitchedAudio audio;
  Platform platform;
  Engine engine;
};

}  // namespace velmora
