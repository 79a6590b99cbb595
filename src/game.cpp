#include "game.h"

#include "ads/house_ads.h"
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

std::unique_ptr<HouseAdverts> Game::MakeHouseAdverts(HouseAdverts::Clock clock) {
  return std::make_unique<HouseAdService>(std::move(clock));
}

bool Game::OnMainMenu() const {
  return engine.screen() == &MainMenu();
}

}  // namespace velmora
