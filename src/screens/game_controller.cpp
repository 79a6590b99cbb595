#include "screens/game_controller.h"

#include "ads/interlude.h"
#include "play/game_objects.h"
#include "play/table.h"
#include "screens/controls.h"
#include "screens/game_layout.h"
#include "screens/hint.h"
#include "screens/save_notice.h"
#include "screens/table_display.h"

namespace velmora {

void GameController::OnScreenStart(Engine& e) {
  ResetGameScreen(e.state());
}

void GameController::OnUpdate(Engine& e) {
  WatchBackKey(e);
}

void GameController::OnTimer(Engine& e, int timer) {
  RunInterludeTimer(e, *this, timer);
}

void GameController::OnDraw(Engine& e, Painter& painter) {
  DrawTableReadouts(e, painter);
  // Where the two share a line, the advice the player has just asked for stands there until
  // the draw; the notice comes back with the next frame after it.
  if (NoticeSharesHintLine(e.view()) && HintAdviceShown(e)) return;
  const Spot notice = SaveNoticeSpot(e.view());
  DrawSaveNotice(e, painter, notice.x, notice.y);
}

bool LeadIntoInterlude(Engine& e) {
  return StartInterludeIfReady(e, e.Find(GameController::kName));
}

}  // namespace velmora
