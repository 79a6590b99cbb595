/*
 * Runs the menu's title and statistics line on two timers, which pass their counters to the
 * drawing through the global state. OnScreenStart arms both, and each firing steps its counter and
 * arms itself again, so a branch that skipped Arm would stop its own animation.
 */
#include "screens/main_controller.h"

#include "art/fonts.h"
#include "play/game_objects.h"
#include "save/statistics.h"
#include "screens/save_notice.h"

namespace velmora {

void MainController::OnScreenStart(Engine& e) {
  startNotice_ = TakeStartNotice(e);
  Arm(e, kTitleColour, 1);
  Arm(e, kStatisticsLine, 1);
}

void MainController::OnTimer(Engine& e, int timer) {
  GlobalState& g = e.state();
  if (timer == kTitleColour) {
    g.colorchange += 1;
    if (g.colorchange == 2) g.colorchange = 0;
    Arm(e, kTitleColour, Frames(0.5));
  } else if (timer == kStatisticsLine) {
    g.statsflashing += 1;
    if (g.statsflashing > kStatisticsTexts) g.statsflashing = 1;
    Arm(e, kStatisticsLine, Frames(5));
  }
}

void MainController::OnDraw(Engine& e, Painter& painter) {
  GlobalState& g = e.state();
  painter.Text(kFontTitle, g.colorchange == 1 ? kYellow : kAzure, 480, 310, "VELMORA VIDEO POKER");
  // Below the exit and sound buttons, where the menu has nothing else.
  if (startNotice_ != nullptr) DrawStartNotice(painter, startNotice_, 480, 607);
  DrawSaveNotice(e, painter, 480, 584);
  UpdatePercentages(g);
  // Zero stands for no line: the timer steps from 1 to kStatisticsTexts and wraps to 1, not to 0.
  if (g.statsflashing == 0) return;
  const StatisticsText line = StatisticsLine(g, static_cast<int>(g.statsflashing));
  painter.Text(kFontReadout, line.colour, 480, 345, line.text);
}

}  // namespace velmora
