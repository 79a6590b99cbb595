/*
 * Builds, draws and takes down the panel of ranked holds. TableRanking packs a deal and its
 * ranking into a HoldRankingView, ShowHoldRanking hands that view to an object on the screen, and
 * at each draw the object picks one of three layouts to suit the screen's current view.
 * PaintRanking does the drawing for that object and for PaintHoldRanking alike. No pointer to the
 * panel is kept: showing, hiding and asking after it all go by its one name.
 */
#include "screens/hold_ranking.h"

#include <algorithm>
#include <string>
#include <utility>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "screens/game_layout.h"
#include "screens/page_colours.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kRankingName = "HoldRanking";

// Where everything stands, from the panel's corner, and in which lettering.
struct RankingLayout {
  double cornerX, cornerY;  // on the table: over lines 3 and 2
  double width, height;
  double headMiddle, captionMiddle, firstRowMiddle, rowPitch;
  double rankX, firstCardX, cardPitch, cardWidth, cardHeight;
  double nowX, laterX, totalX;  // the figures' middles
  double footMiddle;
  int headFont, captionFont, rowFont;
  // The heading in two lines, where one would run wider than the panel.
  double secondHeadMiddle = 0;
};
// Five chips at pitch 50 end at 62 + 4 * 50 + 46 = 308, clear of the figures centred on 390. A
// sixth row would have its middle at 84 + 5 * 38 = 274, above the footer at 298; a seventh, at
// 312, would run into it.
constexpr RankingLayout kLayout{
    .cornerX = 120,
    .cornerY = 8,
    .width = 720,
    .height = 318,
    .headMiddle = 22,
    .captionMiddle = 50,
    .firstRowMiddle = 84,
    .rowPitch = 38,
    .rankX = 30,
    .firstCardX = 62,
    .cardPitch = 50,
    .cardWidth = 46,
    .cardHeight = 32,
    .nowX = 390,
    .laterX = 520,
    .totalX = 645,
    .footMiddle = 298,
    .headFont = kFontButton,
    .captionFont = kFontLabel,
    .rowFont = kFontButton,
};
// A phone held upright shows the screen at little more than a third of its size, so under
// the controls, where the view has room, the ranking stands as wide as the screen in
// lettering twice the size.
constexpr RankingLayout kTallLayout{
    .cornerX = 0,
    .cornerY = 0,
    .width = 960,
    .height = 690,
    .headMiddle = 40,
    .captionMiddle = 150,
    .firstRowMiddle = 205,
    .rowPitch = 80,
    .rankX = 36,
    .firstCardX = 72,
    .cardPitch = 86,
    .cardWidth = 80,
    .cardHeight = 62,
    .nowX = 585,
    .laterX = 730,
    .totalX = 885,
    .footMiddle = 655,
    .headFont = kFontTitle,
    .captionFont = kFontBalance,
    .rowFont = kFontTitle,
    .secondHeadMiddle = 90,
};

// Held upright, over lines 3 and 2 of the stacked table, as wide as its column, the heading
// in two lines and the rows in the balance's lettering.
constexpr RankingLayout kUprightLayout{
    .cornerX = 4,
    .cornerY = 0,
    .width = 682,
    .height = 430,
    .headMiddle = 26,
    .captionMiddle = 92,
    .firstRowMiddle = 130,
    .rowPitch = 48,
    .rankX = 26,
    .firstCardX = 50,
    .cardPitch = 56,
    .cardWidth = 52,
    .cardHeight = 40,
    .nowX = 372,
    .laterX = 492,
    .totalX = 624,
    .footMiddle = 406,
    .headFont = kFontBalance,
    .captionFont = kFontLabel,
    .rowFont = kFontBalance,
    .secondHeadMiddle = 58,
};

// Place 0 is blank because the ranks count from 1 here: (code - 1) % 13 + 1 gives 1 for a two and
// 13 for an ace.
constexpr std::string_view kRanks[14] = {"",  "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
// Suit block (code - 1) / 13: clubs, diamonds, hearts, spades.
constexpr std::string_view kSuitGlyphs[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
constexpr Colour kHeading = Rgb(255, 226, 80);
constexpr Colour kCaption = kCaptionGrey;
constexpr Colour kOwn = Rgb(120, 200, 255);

void PaintRanking(Painter& p, const RankingLayout& l, double x, double y,
                  const HoldRankingView& view) {
  p.FillRoundRect(x, y, l.width, l.height, 10, Rgb(8, 12, 30), 0.97);
  p.StrokeRoundRect(x + 0.5, y + 0.5, l.width - 1, l.height - 1, 10, 2, Rgb(60, 230, 110));
  const std::string stake = "AVERAGE CREDITS, STAKE " + NumberText(view.stake);
  if (l.secondHeadMiddle > 0) {
    CentredText(p, l.headFont, kHeading, x + l.width / 2, y + l.headMiddle,
                "EVERY HOLD, BEST FIRST");
    CentredText(p, l.headFont, kHeading, x + l.width / 2, y + l.secondHeadMiddle, stake);
  } else {
    CentredText(p, l.headFont, kHeading, x + l.width / 2, y + l.headMiddle,
                "EVERY HOLD, BEST FIRST: " + stake);
  }
  const double captionY = y + l.captionMiddle;
  // The middle of the third chip, 62 + 2 * 50 + 46 / 2 = 185 in the small layout, so that the
  // caption and DRAW FIVE stand centred on the five.
  const double cardsMiddle = x + l.firstCardX + 2 * l.cardPitch + l.cardWidth / 2;
  CentredText(p, l.captionFont, kCaption, x + l.rankX, captionY, "#");
  CentredText(p, l.captionFont, kCaption, cardsMiddle, captionY, "CARDS KEPT");
  if (view.countsLater) {
    CentredText(p, l.captionFont, kCaption, x + l.nowX, captionY, "NOW");
    CentredText(p, l.captionFont, kCaption, x + l.laterX, captionY, "MULTIPLIERS");
  }
  CentredText(p, l.captionFont, kCaption, x + l.totalX, captionY, "WORTH");
  double middle = y + l.firstRowMiddle;
  for (const RankedHold& r : view.holds) {
    const bool own = r.hold == view.own;
    const Colour c = own ? kOwn : kWhite;
    CentredText(p, l.rowFont, c, x + l.rankX, middle, std::to_string(r.rank));
    // With nothing kept all five chips would be faint, so words stand in their place.
    if (r.hold == 0) {
      CentredText(p, l.rowFont, c, cardsMiddle, middle, "DRAW FIVE");
    } else {
      // Bit k of the hold stands for dealt card k: hold 5, binary 00101, leaves the first and
      // third chips bright and the others faint.
      for (int k = 0; k < 5; ++k)
        PaintCardChip(p, x + l.firstCardX + k * l.cardPitch, middle - l.cardHeight / 2, l.cardWidth,
                      l.cardHeight, view.dealt[k], (r.hold >> k & 1) != 0, l.rowFont);
    }
    if (view.countsLater) {
      CentredText(p, l.rowFont, c, x + l.nowX, middle, NumberText(r.now));
      CentredText(p, l.rowFont, c, x + l.laterX, middle, NumberText(r.later));
    }
    CentredText(p, l.rowFont, own ? kOwn : kHeading, x + l.totalX, middle, NumberText(r.Worth()));
    middle += l.rowPitch;
  }
  CentredText(p, l.captionFont, kOwn, x + l.width / 2, y + l.footMiddle, view.footer);
}

// Where the controls under the screen end, in a view that puts them there.
double BelowControls(const View& v) {
  // Their finger-sized pictures are at most this tall.
  constexpr double kTallestControl = 110;
  // Starting from the screen's own foot keeps the answer from rising above it when the controls
  // end higher.
  double bottom = kScreenHeight;
  for (const Placement& p : GameRoomLayout(v)) bottom = std::max(bottom, p.y + kTallestControl);
  return bottom;
}

class HoldRanking : public Object {
 public:
  explicit HoldRanking(HoldRankingView view) : Object(kRankingName), view_(std::move(view)) {
    depth = -3;
    drawnUncut = true;
  }
  // The layout is chosen anew at each draw, so turning the phone while the panel is open
  // rearranges it without a new object.
  void OnDraw(Engine& e, Painter& p) override {
    const View& v = e.view();
    if (ArrangementFor(v) == Arrangement::Upright) {
      const double top = UprightLine(v, 3).top, bottom = UprightLine(v, 2).bottom;
      const double y = top + std::max(0.0, (bottom - top - kUprightLayout.height) / 2);
      PaintRanking(p, kUprightLayout, kUprightLayout.cornerX, y, view_);
      return;
    }
    // Leaves 40 under the panel. Where the tall panel would then reach up into the controls, the
    // small layout over the table is used instead.
    const double top = v.area.bottom - kTallLayout.height - 40;
    if (ArrangementFor(v) == Arrangement::Below && top >= BelowControls(v)) {
      PaintRanking(p, kTallLayout, (kScreenWidth - kTallLayout.width) / 2, top, view_);
    } else {
      PaintRanking(p, kLayout, kLayout.cornerX, kLayout.cornerY, view_);
    }
  }

 private:
  HoldRankingView view_;
};

}  // namespace

void PaintHoldRanking(Painter& p, double x, double y, const HoldRankingView& view, bool narrow) {
  PaintRanking(p, narrow ? kUprightLayout : kLayout, x, y, view);
}

// Codes run from 1 to 52 in blocks of 13: code 35 gives 34 % 13 + 1 = 9, the rank 10, and 34 / 13
// = 2, hearts.
std::string CardText(CardCode code) {
  return std::string(kRanks[(code - 1) % 13 + 1]) + std::string(SuitGlyph((code - 1) / 13));
}

std::string_view SuitGlyph(int suit) {
  return kSuitGlyphs[suit];
}

void PaintCardChip(Painter& p, double x, double y, double w, double h, CardCode code, bool bright,
                   int font) {
  const int block = (code - 1) / 13;
  const bool red = block == 1 || block == 2;
  p.FillRoundRect(x, y, w, h, 5, bright ? kWhite : Rgb(60, 66, 84), bright ? 1 : 0.6);
  const Colour ink = !bright ? Rgb(150, 156, 170) : red ? Rgb(200, 20, 30) : Rgb(10, 10, 16);
  CentredText(p, font, ink, x + w / 2, y + h / 2, CardText(code));
}

// The player's hold is the same kind of bit mask as a ranked hold's, and goes to both the ranking
// and the view, since the painter finds the blue row by comparing the two. The footer keeps its
// default.
HoldRankingView TableRanking(const LongRunHolds& holds, const DealtHand& dealt, int own,
                             double stake) {
  HoldRankingView view;
  view.holds = RankHolds(holds, kRankedHoldsShown, own);
  view.dealt = dealt;
  view.own = own;
  view.countsLater = holds.counts_later;
  view.stake = stake;
  return view;
}

// Removing first makes a second call replace the panel. The panel keeps its own view as a
// snapshot, so a changed hold or stake shows only after another call.
void ShowHoldRanking(Engine& e, HoldRankingView view) {
  e.RemoveNamed(kRankingName);
  e.Create<HoldRanking>(0, 0, std::move(view));
}

void HideHoldRanking(Engine& e) {
  e.RemoveNamed(kRankingName);
}

bool HoldRankingShown(const Engine& e) {
  return e.Find(kRankingName) != nullptr;
}

}  // namespace velmora
