/*
 * Shows the kept mistakes one at a time and steps through them. The position lives in a
 * MistakeBrowser object in the engine, which both the page and its button look up by name, so
 * CreateMistakeBrowser must run before a page with mistakes is drawn. The button moves the
 * position on and wraps it; the page brings it back in range before reading the log. Everything
 * else is read afresh from the player's record on each draw.
 */
#include "screens/record_mistakes.h"

#include <cstdio>
#include <string>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/pictures.h"
#include "play/game_objects.h"
#include "screens/page_colours.h"
#include "screens/pages.h"
#include "screens/painted_button.h"
#include "state/game_types.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kBrowserName = "MistakeBrowser";

// Where the page's parts stand, on the screen and in the column, whose long lines are broken
// to its width: the parts under them stand that much lower.
struct MistakesLayout {
  // cardsLeft and cardPitch run across the page, the others down it. On the screen the fifth card
  // stands at 165 + 4 * 130 = 685.
  double headingMiddle, countMiddle, playMiddle;
  double cardsLeft, cardsTop, cardPitch;
  double worthMiddle, costMiddle, captionMiddle;
};
constexpr MistakesLayout kLayout{90, 126, 160, 165, 196, 130, 400, 438, 478};
constexpr MistakesLayout kColumnLayout{100, 140, 180, 28, 270, 130, 490, 534, 620};
constexpr double kColumnPitch = 30;
constexpr Colour kHeading = kPageGold;
constexpr Colour kCaption = kCaptionGrey;
constexpr Colour kMajor = Rgb(255, 90, 80);
constexpr Colour kMinor = Rgb(255, 170, 60);

// Which of the kept mistakes the page shows, 0 the newest.
class MistakeBrowser : public Object {
 public:
  MistakeBrowser() : Object(kBrowserName) {}
  int shown = 0;
};

// Needs the browser object to exist already. The reference points into that object, so a change
// made through it is what the next draw and the next tap see.
int& ShownMistake(Engine& e) {
  return static_cast<MistakeBrowser*>(e.Find(kBrowserName))->shown;
}

std::string PlayText(const Mistake& m) {
  std::string text = std::string(GameName(m.pokertype)) + "   " + std::to_string(m.bpl) +
                     " A LINE ON " + std::to_string(m.lines) + (m.lines == 1 ? " LINE" : " LINES");
  bool carried = false;
  std::string multis;
  // One line above 1X is enough to list them all, in line order: 1, 4, 1 gives "MULTIPLIERS 1X 4X
  // 1X", while 1, 1, 1 adds nothing.
  for (int line = 0; line < m.lines; ++line) {
    multis += " " + std::to_string(m.multis[line]) + "X";
    carried = carried || m.multis[line] > 1;
  }
  return text + (carried ? "   MULTIPLIERS" + multis : "");
}

}  // namespace

std::string MistakeGrade(const Mistake& m) {
  char share[32];
  // A stake of zero would divide by zero, so it reads 0.00%. A cost of 5 on a stake of 50 reads
  // 10.00%.
  std::snprintf(share, sizeof share, "%.2f%%", m.Stake() > 0 ? 100 * m.cost / m.Stake() : 0.0);
  return std::string(share) + " OF THE STAKE: " + (m.Major() ? "MAJOR" : "MINOR");
}

void MistakesPage(Engine& e, Painter& p) {
  const MistakeLog& log = e.state().record.mistakes;
  const View& v = e.view();
  const bool column = PagesInColumn(v);
  const MistakesLayout& l = column ? kColumnLayout : kLayout;
  const double middle = PageMiddle(v), width = PageLineWidth(v);
  // A line broken to the column's width there; `down` gathers how much lower it ends.
  double down = 0;
  // Only what goes beyond a single line is added to `down`, hence the pitch taken off: text that
  // ends 90 below its start pushes the later parts down by 60, and text on one line by nothing.
  // The calls must therefore run from the top of the page downwards.
  const auto line = [&](int font, Colour c, double at, std::string_view text) {
    if (!column) {
      CentredText(p, font, c, middle, at, text);
      return;
    }
    down += WrappedText(p, v, font, c, middle, at + down, text, width, kColumnPitch) - (at + down) -
            kColumnPitch;
  };
  Lettering(p, kFontButton, kHeading, middle, l.headingMiddle, "YOUR LAST MISTAKES");
  if (log.Kept() == 0) {
    line(kFontReadout, kWhite, l.headingMiddle + 170, "NO MISTAKE LOGGED YET");
    line(kFontLabel, kCaption, l.headingMiddle + 210,
         "EACH HAND WHOSE HOLD WAS NOT THE BEST IS KEPT HERE, THE LAST 50");
    return;
  }
  int& shown = ShownMistake(e);
  // Newest must be asked only for a position below Kept(), which the return above has shown to be
  // at least 1.
  if (shown >= log.Kept()) shown = 0;
  const Mistake& m = log.Newest(shown);
  line(kFontReadout, kWhite, l.countMiddle,
       "MISTAKE " + std::to_string(shown + 1) + " OF " + std::to_string(log.Kept()) +
           ", NEWEST FIRST");
  line(kFontButton, kCaption, l.playMiddle, PlayText(m));
  // Taken after the count and play lines, whose breaking may have lowered the cards; the lines
  // below add `down` for themselves.
  const double cardsTop = l.cardsTop + down;
  // The cards as the table dealt them, the best hold's marks over them and the player's held
  // markers under them.
  for (int k = 0; k < 5; ++k) {
    const double x = l.cardsLeft + k * l.cardPitch;
    p.Picture(sCard, m.dealt[k], x, cardsTop);
    // Bit k of a hold stands for card k, so 5 (binary 00101) marks the first and third cards. A
    // card in both holds gets both marks.
    if ((m.best >> k & 1) != 0) {
      const PictureInfo& mark = Pic(sHintMark);
      p.Picture(sHintMark, 0, x + 60 - mark.originX, cardsTop - mark.originY);
    }
    if ((m.hold >> k & 1) != 0) {
      const PictureInfo& held = Pic(sHeldButton);
      p.Picture(sHeldButton, 0, x + 60 - held.originX, cardsTop + 138 - held.originY);
    }
  }
  // An empty hold marks no card, so the words have to say that all five were drawn.
  const std::string yours = m.hold == 0 ? "YOU DREW FIVE" : "HELD: YOUR HOLD";
  const std::string best = m.best == 0 ? "THE BEST: DRAW FIVE" : "BEST: THE BEST HOLD";
  line(kFontButton, kWhite, l.worthMiddle, yours + "     " + best);
  line(kFontReadout, m.Major() ? kMajor : kMinor, l.costMiddle,
       "COST " + NumberText(m.cost) + " CREDITS ON AVERAGE, " + MistakeGrade(m));
  line(kFontLabel, kCaption, l.captionMiddle, "MAJOR: A COST OF A TENTH OF THE STAKE OR MORE");
}

void CreateMistakeBrowser(Engine& e, int page) {
  // The button's callbacks look this object up, so it is made first. It starts at 0, the newest.
  e.Create<MistakeBrowser>(0, 0);
  CreatePaintedButton(
      e, kPageButtonPlaces[2], kPageButtonRow,
      {"MistakeOlder",
       {200, 80, Rgb(150, 70, 200), kFontMenuButton},
       [](Engine& e) {
         // The label tells what the tap below will do, so the two conditions must stay alike: with
         // 3 kept, positions 0 and 1 say OLDER, and 2 says NEWEST and wraps to 0.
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
