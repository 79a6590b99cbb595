#include "screens/save_notice.h"

#include "art/fonts.h"
#include "play/game_objects.h"

namespace velmora {

void DrawSaveNotice(Engine& e, Painter& painter, double x, double y) {
  if (e.platform().ini.Saving()) return;
  painter.Text(kFontSmall, kOrange, x, y, kNotSavingText);
}

bool TakeSetAsideNotice(Engine& e) {
  GlobalState& g = e.state();
  if (g.setAsideSaid || !e.platform().ini.SetAsideAtStart()) return false;
  g.setAsideSaid = true;
  return true;
}

void DrawSetAsideNotice(Painter& painter, double x, double y) {
  painter.Text(kFontSmall, kOrange, x, y, kSetAsideText);
}

}  // namespace velmora
