#include "screens/hold_ranking.h"

#include <string>
#include <utility>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kRankingName = "HoldRanking";

// Where everything stands, from the panel's corner.
struct RankingLayout {
  double cornerX, cornerY;  // on the table: over lines 3 and 2
  double width, height;
  double headMiddle, captionMiddle, firstRowMiddle, rowPitch;
  double rankX, firstCardX, cardPitch, cardWidth, cardHeight;
  double nowX, laterX, totalX;
  double footMiddle;
};
constexpr RankingLayout kLayout{120, 8,  720, 318, 22,  50,  84,  38, 30,
                                62,  50, 46,  32,  330, 460, 585, 298};

constexpr std::string_view kRanks[14] = {"",  "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
// Suit block (code - 1) / 13: clubs, diamonds, hearts, spades.
constexpr std::string_view kSuitGlyphs[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
constexpr Colour kHeading = Rgb(255, 226, 80);
constexpr Colour kCaption = Rgb(190, 210, 200);
constexpr Colour kOwn = Rgb(120, 200, 255);

class HoldRanking : public Object {
 public:
  explicit HoldRanking(HoldRankingView view) : Object(kRankingName), view_(std::move(view)) {
    depth = -3;
  }
  void OnDraw(Engine&, Painter& p) override {
    PaintHoldRanking(p, kLayout.cornerX, kLayout.cornerY, view_);
  }

 private:
  HoldRankingView view_;
};

}  // namespace

void PaintHoldRanking(Painter& p, double x, double y, const HoldRankingView& view) {
  const RankingLayout& l = kLayout;
  p.FillRoundRect(x, y, l.width, l.height, 10, Rgb(8, 12, 30), 0.97);
  p.StrokeRoundRect(x + 0.5, y + 0.5, l.width - 1, l.height - 1, 10, 2, Rgb(60, 230, 110));
  CentredText(p, kFontButton, kHeading, x + l.width / 2, y + l.headMiddle,
              "EVERY HOLD, BEST FIRST: AVERAGE CREDITS, STAKE " + NumberText(view.stake));
  const double captionY = y + l.captionMiddle;
  CentredText(p, kFontLabel, kCaption, x + l.rankX, captionY, "#");
  CentredText(p, kFontLabel, kCaption, x + l.firstCardX + 2 * l.cardPitch + l.cardWidth / 2,
              captionY, "CARDS KEPT");
  if (view.countsLater) {
    CentredText(p, kFontLabel, kCaption, x + l.nowX + 60, captionY, "NOW");
    CentredText(p, kFontLabel, kCaption, x + l.laterX + 60, captionY, "MULTIPLIERS");
  }
  CentredText(p, kFontLabel, kCaption, x + l.totalX + 60, captionY, "WORTH");
  double middle = y + l.firstRowMiddle;
  for (const RankedHold& r : view.holds) {
    const bool own = r.hold == view.own;
    const Colour c = own ? kOwn : kWhite;
    CentredText(p, kFontButton, c, x + l.rankX, middle, std::to_string(r.rank));
    if (r.hold == 0) {
      CentredText(p, kFontButton, c, x + l.firstCardX + 2 * l.cardPitch + l.cardWidth / 2, middle,
                  "DRAW FIVE");
    } else {
      for (int k = 0; k < 5; ++k)
        PaintCardChip(p, x + l.firstCardX + k * l.cardPitch, middle - l.cardHeight / 2, l.cardWidth,
                      l.cardHeight, view.dealt[k], (r.hold >> k & 1) != 0, kFontButton);
    }
    if (view.countsLater) {
      CentredText(p, kFontButton, c, x + l.nowX + 60, middle, NumberText(r.now));
      CentredText(p, kFontButton, c, x + l.laterX + 60, middle, NumberText(r.later));
    }
    CentredText(p, kFontButton, own ? kOwn : kHeading, x + l.totalX + 60, middle,
                NumberText(r.Worth()));
    middle += l.rowPitch;
  }
  CentredText(p, kFontLabel, kOwn, x + l.width / 2, y + l.footMiddle, view.footer);
}

std::string CardText(CardCode code) {
  return std::string(kRanks[(code - 1) % 13 + 1]) + std::string(kSuitGlyphs[(code - 1) / 13]);
}

void PaintCardChip(Painter& p, double x, double y, double w, double h, CardCode code, bool bright,
                   int font) {
  const int block = (code - 1) / 13;
  const bool red = block == 1 || block == 2;
  p.FillRoundRect(x, y, w, h, 5, bright ? kWhite : Rgb(60, 66, 84), bright ? 1 : 0.6);
  const Colour ink = !bright ? Rgb(150, 156, 170) : red ? Rgb(200, 20, 30) : Rgb(10, 10, 16);
  CentredText(p, font, ink, x + w / 2, y + h / 2, CardText(code));
}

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
