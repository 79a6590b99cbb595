#include "game.h"

#include "ads/house_ads.h"
#include "art/art_for_hosts.h"
#include "play/settlement.h"
#include "save/game_start.h"
#include "screens/screens.h"

namespace velmora {

namespace {

// Play at a keyboard: 1 to 5 hold or free the cards of line 1, Enter and Space press
// DEAL/DRAW.
constexpr KeyTap kKeyTaps[] = {
    {"1", "AllCards6"},  {"2", "AllCards7"},    {"3", "AllCards8"},    {"4", "AllCards9"},
    {"5", "AllCards10"}, {"Enter", "DealSpin"}, {"Space", "DealSpin"},
};

}  // namespace

void Game::Start() {
  LoadAtGameStart(state, platform);
  engine.Start(MainMenu());
}

const GameArt& Game::Art() {
  return ArtForHosts();
}

std::span<const KeyTap> Game::KeyTaps() {
  return kKeyTaps;
}

std::unique_ptr<HouseAdverts> Game::MakeHouseAdverts(HouseAdverts::Clock clock) {
  return std::make_unique<HouseAdService>(std::move(clock));
}

void Game::CreditPendingWin() {
  velmora::CreditPendingWin(engine);
}

bool Game::OnMainMenu() const {
  return engine.screen() == &MainMenu();
}

}  // namespace velmora
