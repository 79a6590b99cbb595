/*
 * Picks and draws the save's notices. The start notice is taken once and its text then passed to
 * DrawStartNotice, while the standing notice is worked out again at each draw.
 */
#include "screens/save_notice.h"

#include "art/fonts.h"
#include "play/game_objects.h"
#include "state/money.h"

namespace velmora {

void DrawSaveNotice(Engine& e, Painter& painter, double x, double y) {
  if (!e.platform().ini.Saving()) {
    painter.Text(kFontSmall, kOrange, x, y, kNotSavingText);
  } else if (e.state().credit >= kMoneyCeiling) {
    painter.Text(kFontSmall, kOrange, x, y, kCeilingText);
  }
}

const char* TakeStartNotice(Engine& e) {
  GlobalState& g = e.state();
  // The flag is set only when a text is handed out, so asking with nothing to say does not use up
  // the run's one notice.
  if (g.setAsideSaid) return nullptr;
  const IniStore& ini = e.platform().ini;
  const char* text = ini.SetAsideAtStart()    ? kSetAsideText
                     : ini.FigureUnreadable() ? kFigureKeptText
                                              : nullptr;
  if (text != nullptr) g.setAsideSaid = true;
  return text;
}

void DrawStartNotice(Painter& painter, const char* text, double x, double y) {
  painter.Text(kFontSmall, kOrange, x, y, text);
}

}  // namespace velmora
