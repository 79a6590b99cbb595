#include "screens/game_controller.h"

#include "play/table.h"
#include "screens/kit.h"

namespace velmora {

void GameController::OnScreenStart(Engine& e) { ResetGameScreen(G(e)); }

void GameController::OnUpdate(Engine&) {}

void GameController::OnTimer(Engine&, int) {}

void GameController::OnDraw(Engine& e, Painter&) {
  GlobalState& g = G(e);
  g.bet = g.lines * g.bpl;
}

}  // namespace velmora
