/*
 * Loads the state before the engine starts, and recognises the main menu by address.
 */
#include "game.h"

#include "save/game_start.h"
#include "screens/screens.h"

namespace velmora {

void Game::Start() {
  LoadAtGameStart(state, platform);
  engine.Start(MainMenu());
}

bool Game::OnMainMenu() const {
  return engine.screen() == &MainMenu();
}

}  // namespace velmora
