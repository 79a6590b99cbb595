#include "game.h"

#include "art/game_art.h"
#include "save/game_start.h"
#include "screens/screens.h"

namespace velmora {

void Game::Start() {
  LoadAtGameStart(state, platform);
  engine.Start(MainMenu());
}

const GameArt& Game::Art() {
  return TheGameArt();
}

bool Game::OnMainMenu() const {
  return engine.screen() == &MainMenu();
}

}  // namespace velmora
