#include "screens/record_mistakes.h"

#include <cstdio>
#include <string>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/pictures.h"
#include "play/game_objects.h"
#include "screens/pages.h"
#include "screens/painted_button.h"
#include "state/game_types.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kBrowserName = "MistakeBrowser";

// Where the page's parts stand.
struct MistakesLayout {
  double headingMiddle, countMiddle, playMiddle;
  double cardsLeft, cardsTop, cardPitch;
  double worthMiddle, costMiddle, captionMiddle;
};
constexpr MistakesLayout kLayout{90, 126, 160, 165, 196, 130, 400, 438, 478};
constexpr Colour kHeading = Rgb(255, 214, 80);
constexpr Colour kCaption = Rgb(190, 210, 200);
constexpr Colour kMajor = Rgb(255, 90, 80);
constexpr Colour kMinor = Rgb(255, 170, 60);

// Which of the kept mistakes the page shows, 0 the newest.
class MistakeBrowser : public Object {
 public:
  MistakeBrowser() : Object(kBrowserName) {}
  int shown = 0;
};

int& ShownMistake(Engine& e) {
  return static_cast<MistakeBrowser*>(e.Find(kBrowserName))->shown;
}

std::string PlayText(const Mistake& m) {
  std::string text = std::string(GameName(m.pokertype)) + "   " + std::to_string(m.bpl) +
                     " A LINE ON " + std::to_string(m.lines) + (m.lines == 1 ? " LINE" : " LINES");
  bool carried = false;
  std::string multis;
  for (int line = 0; line < m.lines; ++line) {
    multis += " " + std::to_string(m.multis[line]) + "X";
    carried = carried || m.multis[line] > 1;
  }
  return text + (carried ? "   MULTIPLIERS" + multis : "");
}

}  // namespace

std::string MistakeGrade(const Mistake& m) {
  char share[32];
  std::snprintf(share, sizeof share, "%.2f%%", m.Stake() > 0 ? 100 * m.cost / m.Stake() : 0.0);
  return std::string(share) + " OF THE STAKE: " + (m.Major() ? "MAJOR" : "MINOR");
}

void MistakesPage(Engine& e, Painter& p) {
  const MistakeLog& log = e.state().record.mistakes;
  const MistakesLayout& l = kLayout;
  Lettering(p, kFontButton, kHeading, 480, l.headingMiddle, "YOUR LAST MISTAKES");
  if (log.Kept() == 0) {
    CentredText(p, kFontReadout, kWhite, 480, 260, "NO MISTAKE LOGGED YET");
    CentredText(p, kFontLabel, kCaption, 480, 300,
                "EACH HAND WHOSE HOLD WAS NOT THE BEST IS KEPT HERE, THE LAST 50");
    return;
  }
  int& shown = ShownMistake(e);
  if (shown >= log.Kept()) shown = 0;
  const Mistake& m = log.Newest(shown);
  CentredText(p, kFontReadout, kWhite, 480, l.countMiddle,
              "MISTAKE " + std::to_string(shown + 1) + " OF " + std::to_string(log.Kept()) +
                  ", NEWEST FIRST");
  CentredText(p, kFontButton, kCaption, 480, l.playMiddle, PlayText(m));
  // The cards as the table dealt them, the best hold's marks over them and the player's held
  // markers under them.
  for (int k = 0; k < 5; ++k) {
    const double x = l.cardsLeft + k * l.cardPitch;
    p.Picture(sCard, m.dealt[k], x, l.cardsTop);
    if ((m.best >> k & 1) != 0) {
      const PictureInfo& mark = Pic(sHintMark);
      p.Picture(sHintMark, 0, x + 60 - mark.originX, l.cardsTop - mark.originY);
    }
    if ((m.hold >> k & 1) != 0) {
      const PictureInfo& held = Pic(sHeldButton);
      p.Picture(sHeldButton, 0, x + 60 - held.originX, l.cardsTop + 138 - held.originY);
    }
  }
  const std::string yours = m.hold == 0 ? "YOU DREW FIVE" : "HELD: YOUR HOLD";
  const std::string best = m.best == 0 ? "THE BEST: DRAW FIVE" : "BEST: THE BEST HOLD";
  CentredText(p, kFontButton, kWhite, 480, l.worthMiddle, yours + "     " + best);
  CentredText(p, kFontReadout, m.Major() ? kMajor : kMinor, 480, l.costMiddle,
              "COST " + NumberText(m.cost) + " CREDITS ON AVERAGE, " + MistakeGrade(m));
  CentredText(p, kFontLabel, kCaption, 480, l.captionMiddle,
              "MAJOR: A COST OF A TENTH OF THE STAKE OR MORE");
}

void CreateMistakeBrowser(Engine& e, int page) {
  e.Create<MistakeBrowser>(0, 0);
  CreatePaintedButton(
      e, kPageButtonPlaces[2], kPageButtonRow,
      {"MistakeOlder",
       {200, 80, Rgb(150, 70, 200), kFontMenuButton},
       [](Engine& e) {
         const int kept = e.state().record.mistakes.Kept();
         return ShownMistake(e) + 1 < kept ? std::string("OLDER") : std::string("NEWEST");
       },
       [page](Engine& e) { return OpenPage(e) == page && e.state().record.mistakes.Kept() > 1; },
       [](Engine& e) {
         int& shown = ShownMistake(e);
         shown = shown + 1 < e.state().record.mistakes.Kept() ? shown + 1 : 0;
       }});
}

}  // namespace velmora
