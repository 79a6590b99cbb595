// How to play: the game, its three types, the bets and multipliers, the controls, the hint
// and the trainer, on pages turned by tap, in lettering large enough for a phone.
#include <span>
#include <string>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "screens/hold_advice.h"
#include "screens/page_colours.h"
#include "screens/pages.h"
#include "screens/record_screens.h"

namespace velmora {

namespace {

// Draws the seven how-to-play pages and hands them to the page book as a screen. The text lives in
// constant arrays, gathered with their headings in kPages; DrawPage<n> looks up entry n each time
// it draws and keeps nothing between frames. In a wide view each array line is one row on the
// screen, while in a column DrawInColumn joins and rewraps the same lines. The order of kPages is
// the order of the pages, and the last one also carries the button to the advice screen.
constexpr Colour kHeading = kPageGold;

// Views only: heading and lines own no text, so they must point at storage that outlives the page,
// as the constexpr arrays below do.
struct HelpPage {
  std::string_view heading;
  std::span<const std::string_view> lines;  // a line starting with '*' stands out in gold
};

// In a wide view every entry is drawn as one row without wrapping, so the line breaks here are the
// ones the player sees. In a column they vanish between neighbouring white lines.
constexpr std::string_view kGoal[] = {
    "VELMORA VIDEO POKER IS PLAYED FOR PLAY MONEY ONLY:",
    "NO REAL MONEY IS EVER BET, PAID OR WON.",
    "*THE GOAL: END EACH LINE IN THE BEST POKER HAND",
    "PRESS DEAL: FIVE CARDS ARE DEALT TO LINE 1.",
    "TAP THE CARDS TO KEEP: THEY ARE HELD ON EVERY LINE.",
    "PRESS DRAW: EACH LINE FILLS ITS OTHER PLACES",
    "FROM A DECK OF ITS OWN, AND IS PAID ON ITS OWN.",
    "BELOW $50, THE NEXT DEAL ADDS $500 TO PLAY ON.",
};
constexpr std::string_view kGames[] = {
    "*JACKS OR BETTER",
    "A PAIR OF JACKS OR BETTER PAYS; EVERY FOUR OF A",
    "KIND PAYS ALIKE.",
    "*DOUBLE DOUBLE BONUS",
    "FOUR ACES, FOUR 2s-4s AND FOUR 5s-KINGS PAY APART,",
    "AND FOUR ACES OR 2s-4s PAY MORE WITH AN A-4 KICKER.",
    "*TRIPLE DOUBLE BONUS",
    "THE BIGGEST FOURS WITH A KICKER PAY MORE STILL;",
    "A FULL HOUSE AND THREE OF A KIND PAY LESS.",
};
constexpr std::string_view kBets[] = {
    "*LINES: PLAY 1, 2 OR 3 LINES",
    "*BET ONE: 1 TO 5 CREDITS A LINE, THEN 10",
    "*BET MAX: 3 LINES AT 10 A LINE",
    "EACH LINE COSTS ITS BET AND IS PAID ON ITS OWN.",
    "PAY TABLE SHOWS WHAT EACH HAND PAYS AT EACH BET;",
    "TAP IT AGAIN TO CLOSE.",
};
constexpr std::string_view kTenALine[] = {
    "*10 A LINE PAYS AS 5 A LINE",
    "THE OTHER 5 CREDITS BUY MULTIPLIERS: EVERY WIN",
    "EARNS A BADGE OF 2X TO 12X BESIDE ITS LINE, AND",
    "THAT LINE'S NEXT HAND PAYS TIMES IT, IF THAT HAND",
    "IS PLAYED AT 10 A LINE TOO. A ROYAL FLUSH EARNS",
    "AND USES ONE AT 5 A LINE AS WELL.",
    "*THE SUPER TIMES PAY SIGN",
    "BESIDE LINE 1: IT LIGHTS, \"ON\", WHILE YOU PLAY AT",
    "10 A LINE, WHEN MULTIPLIERS ARE EARNED AND PAID.",
};
constexpr std::string_view kControls[] = {
    "*CHIPS: 1\u00a2 TO $1 A CREDIT",
    "A NEW CHIP COUNTS FROM THE NEXT VISIT TO THE TABLE.",
    "*TAP THE CREDIT PANEL: CREDITS OR DOLLARS",
    "*SPEED: FOUR DEALING SPEEDS",
    "*SOUND: EVERY SOUND OFF OR ON",
    "*MENU OR THE BACK KEY: BACK TO THE MENU",
    "A HAND LEFT UNFINISHED KEEPS ITS BET TAKEN.",
    "ON A DESKTOP: KEYS 1-5 HOLD, ENTER OR SPACE",
    "DEALS AND DRAWS, BACKSPACE OR ESCAPE GOES BACK.",
};
constexpr std::string_view kAdvice[] = {
    "*HINT",
    "WHILE THE CARDS WAIT FOR HOLDS, MARKS THE BEST",
    "HOLD AND SAYS WHAT IT IS WORTH IN CREDITS.",
    "*TRAINER (ON THE MENU)",
    "WHEN YOUR HOLD IS WORTH LESS THAN THE BEST, DRAW",
    "SAYS BY HOW MUCH AND MARKS THE BEST HOLD;",
    "PRESS DRAW AGAIN TO KEEP YOURS.",
    "*MY RECORD (ON THE MENU)",
    "YOUR FIGURES, YOUR LINES AGAINST PERFECT PLAY,",
    "AND HOW OFTEN YOUR HOLD WAS THE BEST.",
};
// BuildHelpScreen shows the advice button on whichever page is last, so this one has to stay at
// the end of kPages.
constexpr std::string_view kHintFigures[] = {
    "*ON AVERAGE, ALL YOUR LINES TOGETHER",
    "THE CREDITS A HOLD PAYS, AVERAGED OVER EVERY DRAW",
    "IT COULD GET: SET THEM AGAINST THE STAKE THE HINT",
    "SHOWS BESIDE THEM. ASK THE HINT AGAIN TO SEE EVERY",
    "HOLD RANKED, YOURS AMONG THEM.",
    "*NOW + FROM MULTIPLIERS (AT 10 A LINE)",
    "NOW: THIS HAND'S PAY. FROM MULTIPLIERS: WHAT THE",
    "ONES IT MAY EARN ADD TO LATER HANDS IF YOU PLAY ON",
    "AT 10 A LINE ON THE SAME LINES. THE HINT MARKS THE",
    "HOLD WHOSE TWO ADD UP TO MOST.",
};
constexpr HelpPage kPages[] = {
    {"THE GAME", kGoal},
    {"THREE GAMES", kGames},
    {"LINES AND BETS", kBets},
    {"10 A LINE AND MULTIPLIERS", kTenALine},
    {"THE CONTROLS", kControls},
    {"HINT, TRAINER, RECORD", kAdvice},
    {"THE HINT'S FIGURES", kHintFigures},
};

// In the column the lines are too long to stand as they are: each gold line, and each run of
// white lines between them, is broken again to the column's width.
void DrawInColumn(const View& v, Painter& p, const HelpPage& page) {
  const double x = PageMiddle(v), width = PageLineWidth(v);
  Lettering(p, kFontBalance, kHeading, x, 104, page.heading);
  double y = 170;
  std::string run;
  // Draws the white text gathered so far as one paragraph and moves y below it. With nothing
  // gathered it leaves y alone, so gold lines in a row, such as the three opening kBets, get no
  // extra gap.
  const auto flush = [&] {
    if (run.empty()) return;
    y = WrappedText(p, v, kFontBalance, kWhite, x, y, run, width, 40) + 22;
    run.clear();
  };
  for (std::string_view line : page.lines) {
    // The empty test comes first because front() on an empty view is undefined.
    if (!line.empty() && line.front() == '*') {
      flush();
      // The star is only a marker and is cut off before drawing. The gap of 6 after a gold line,
      // against 22 after white text, keeps a heading close to the text it introduces.
      y = WrappedText(p, v, kFontBalance, kHeading, x, y, line.substr(1), width, 40) + 6;
    } else {
      run += (run.empty() ? "" : " ") + std::string(line);
    }
  }
  // A run is otherwise drawn only when a gold line follows it; without this call the white text
  // that ends each page would be lost.
  flush();
}

// The page book calls plain functions that take no page number, so the number is a template
// argument and each page gets a function of its own.
template <int kPage>
void DrawPage(Engine& e, Painter& p) {
  const HelpPage& page = kPages[kPage];
  if (PagesInColumn(e.view())) {
    DrawInColumn(e.view(), p, page);
    return;
  }
  Lettering(p, kFontButton, kHeading, 480, 92, page.heading);
  double y = 134;
  for (std::string_view line : page.lines) {
    if (!line.empty() && line.front() == '*') {
      Lettering(p, kFontReadout, kHeading, 480, y, line.substr(1));
    } else {
      Lettering(p, kFontReadout, kWhite, 480, y, line);
    }
    // Rows are a fixed 44 apart: the tenth line, the most a page has now, stands at 134 + 9 * 44 =
    // 530.
    y += 44;
  }
}

// Entry n must be DrawPage<n>, or the pages turn in a different order from kPages.
constexpr void (*const kHelpPages[])(Engine&, Painter&) = {
    DrawPage<0>, DrawPage<1>, DrawPage<2>, DrawPage<3>, DrawPage<4>, DrawPage<5>, DrawPage<6>};
// Stops the build when a page is added to one array and not the other. It compares counts only,
// not order.
static_assert(std::size(kHelpPages) == std::size(kPages));
constexpr PageBook kHelpBook{"HOW TO PLAY", kHelpPages};

void BuildHelpScreen(Engine& e) {
  BuildPageBook(e, kHelpBook);
  // From the page on the hint's figures, to try them on any hand.
  CreateAdviceButton(e, [](int page) { return page == static_cast<int>(std::size(kPages)) - 1; });
  // Comes last so that the advice button already exists when the page's objects are arranged for
  // the view.
  ArrangePageBook(e);
}

}  // namespace

// The screen is made on the first call, and later calls return the same object, so the reference
// stays valid.
const Screen& HelpScreen() {
  static const Screen screen{"HowToPlay", BuildHelpScreen, ArrangePageBook, PageBookBackdrop,
                             PageBookFit};
  return screen;
}

}  // namespace velmora
