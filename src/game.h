// The game: its one record and its engine, started and stepped by a host.
#pragma once

#include <memory>
#include <span>

#include "platform/engine.h"
#include "platform/game_art.h"
#include "platform/house_adverts.h"
#include "platform/key_tap.h"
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
  // The run may stop here for good (the window closed, the page hidden or unloaded, the
  // script done): a win settled in the last frame, whose crediting waits for the next one,
  // is credited and saved now. Nothing else changes, so play can go on after it.
  void CreditPendingWin();
  // The main menu, where the back key means leaving the game.
  bool OnMainMenu() const;

  // The game's pictures, fonts and sounds, for the host's devices to paint and play; the
  // same for every run, so that devices made before the game can be handed them.
  static const GameArt& Art();
  // The game's own house adverts, for a host with no advert network to hand the game as its
  // advert service and to show; their loading is timed by `clock`.
  static std::unique_ptr<HouseAdverts> MakeHouseAdverts(
      HouseAdverts::Clock clock = std::chrono::steady_clock::now);
  // What the keys of a keyboard tap, for the hosts' key table.
  static std::span<const KeyTap> KeyTaps();
  // The game type being played, which the house adverts follow.
  int CurrentGameType() const { return static_cast<int>(state.pokertype); }

  GlobalState state;
  SwitchedAudio audio;
  Platform platform;
  Engine engine;
};

}  // namespace velmora
