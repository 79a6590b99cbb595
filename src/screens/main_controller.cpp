#include "screens/main_controller.h"

#include "screens/kit.h"

namespace velmora {

void MainController::OnScreenStart(Engine& e) {
  Arm(e, 0, 1);
  Arm(e, 2, 1);
}

void MainController::OnTimer(Engine& e, int timer) {
  GlobalState& g = G(e);
  if (timer == 0) {
    g.colorchange += 1;
    if (g.colorchange == 2) g.colorchange = 0;
    Arm(e, 0, Frames(0.5));
  } else if (timer == 2) {
    g.statsflashing += 1;
    if (g.statsflashing > 9) g.statsflashing = 1;
    Arm(e, 2, Frames(5));
  }
}

void MainController::OnDraw(Engine& e, Painter& painter) {
  const GlobalState& g = G(e);
  painter.Text(0, g.colorchange == 1 ? kYellow : kAzure, 480, 310, "VELMORA VIDEO POKER");
}

}  // namespace velmora
