// The felt of the game screen: the blue cloth, the beds the three lines of cards lie in, the
// line tags, the windows behind the small read-outs and the deck the buttons stand on.
#include <string>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"

namespace velmora {

namespace {

constexpr double kLineTops[3] = {335, 170, 5};  // lines 1, 2, 3: the game's card rows
constexpr double kCardsLeft = 211;
constexpr double kCardsRight = 211 + 4 * 136 + 120;

// The small yellow read-outs the table writes straight onto the felt: denomination, lines,
// bet per line. Each gets a recessed window, centred where its figure stands.
struct Window {
  double cx, top, w, h;
};
constexpr Window kWindows[] = {{760, 515, 76, 31}, {634, 553, 60, 28}, {764, 553, 60, 28}};

void Recess(Painter& p, double x, double y, double w, double h, double r) {
  p.FillRoundRect(x - 1, y - 1, w + 2, h + 2, r + 1, Rgb(60, 90, 160), 0.5);
  p.FillRoundRect(x, y, w, h, r, Rgb(2, 6, 20), 0.85);
  p.FillRoundRect(x + 1, y + h - 6, w - 2, 5, 2, Rgb(40, 60, 120), 0.18);
}

void PaintCloth(Painter& p, double x, double y) {
  p.VerticalGradient(x, y, 960, 640, Rgb(18, 54, 132), Rgb(6, 22, 70));
  // A soft light over the middle of the cloth, in many faint steps so that no ring shows.
  for (int i = 0; i < 16; ++i)
    Fill(p,
         ClipToRect(EllipseOutline(x + 540, y + 250, 500 - 26 * i, 320 - 17 * i, 120), x, y, 960,
                    640),
         Rgb(70, 120, 220), 0.018);
  // The weave: faint diagonal threads.
  for (double d = -500; d < 960; d += 7) {
    const std::vector<Point> thread = {
        {x + d, y + 496}, {x + d + 0.8, y + 496}, {x + d + 496.8, y}, {x + d + 496, y}};
    Fill(p, ClipToRect(thread, x, y, 960, 496), kBlack, 0.05);
  }
}

void PaintLineBeds(Painter& p, double x, double y) {
  // The beds of the three lines, and their tags at the left.
  for (int line = 1; line <= 3; ++line) {
    const double top = y + kLineTops[line - 1];
    p.FillRoundRect(x + kCardsLeft - 6, top - 4, kCardsRight - kCardsLeft + 12, 158, 12,
                    Rgb(2, 10, 40), 0.32);
    p.StrokeRoundRect(x + kCardsLeft - 6, top - 4, kCardsRight - kCardsLeft + 12, 158, 12, 1,
                      Rgb(120, 160, 240), 0.22);
    const double cx = x + 50, cy = top + 76;
    CentredText(p, kFontTiny, Rgb(120, 150, 210), cx, cy - 27, "LINE");
    p.FillCircle(cx, cy, 17, Rgb(90, 130, 210), 0.45);
    p.FillCircle(cx, cy, 15.5, Rgb(8, 24, 70));
    CentredText(p, kFontReadout, Rgb(150, 180, 240), cx, cy, std::to_string(line));
  }
}

constexpr Colour kBandTop = Rgb(8, 26, 78), kBandBottom = Rgb(6, 18, 56);
constexpr Colour kDeckTop = Rgb(16, 18, 30), kDeckBottom = Rgb(4, 4, 10);
constexpr Colour kRim = Rgb(200, 160, 60), kRimBottom = Rgb(150, 110, 30);

// The windows of the small read-outs, and the captions of the lines and bet-per-line
// read-outs, at the left of their windows.
void PaintReadoutWindows(Painter& p, double x, double y) {
  for (const Window& w : kWindows) Recess(p, x + w.cx - w.w / 2, y + w.top, w.w, w.h, 6);
  // Each caption ends just left of its window: "LINES" level with the figure, "BET" over
  // "LINE" for the bet per line, in the room between the two windows.
  const Colour caption = Rgb(170, 196, 240);
  const Window& lines = kWindows[1];
  const Window& perLine = kWindows[2];
  const auto endingAt = [](double right, std::string_view text) {
    return right - EstimatedWidth(kFontTiny, text) / 2;
  };
  const double linesLeft = lines.cx - lines.w / 2 - 4;
  const double perLineLeft = perLine.cx - perLine.w / 2 - 4;
  CentredText(p, kFontTiny, caption, x + endingAt(linesLeft, "LINES"), y + lines.top + lines.h / 2,
              "LINES");
  CentredText(p, kFontTiny, caption, x + endingAt(perLineLeft, "LINE"), y + lines.top + 1, "BET");
  CentredText(p, kFontTiny, caption, x + endingAt(perLineLeft, "LINE"), y + lines.top + 20, "LINE");
}

}  // namespace

void PaintTableFelt(Painter& p, int, double x, double y) {
  PaintCloth(p, x, y);
  PaintLineBeds(p, x, y);
  // The read-out band and the button deck along the bottom.
  p.VerticalGradient(x, y + 496, 960, 84, kBandTop, kBandBottom);
  p.VerticalGradient(x, y + 580, 960, 60, kDeckTop, kDeckBottom);
  p.VerticalGradient(x, y + 579, 960, 1.5, kRim, kRimBottom);
  PaintReadoutWindows(p, x, y);
}

void PaintTableFeltPieces(Painter& p) {
  PaintLineBeds(p, 0, 0);
  PaintReadoutWindows(p, 0, 0);
}

void PaintUprightSurround(Painter& p, const Box& area, const Box& band, const Box& deck) {
  const double w = area.right - area.left;
  p.VerticalGradient(area.left, area.top, w, area.bottom - area.top, Rgb(18, 54, 132),
                     Rgb(6, 22, 70));
  p.VerticalGradient(area.left, band.top, w, band.bottom - band.top, kBandTop, kBandBottom);
  p.VerticalGradient(area.left, deck.top, w, area.bottom - deck.top, kDeckTop, kDeckBottom);
  p.VerticalGradient(area.left, deck.top, w, 1.5, kRim, kRimBottom);
}

constexpr Colour kPanelTop = Rgb(14, 22, 60), kPanelBottom = Rgb(4, 6, 20);
constexpr Colour kPanelRim = Rgb(200, 160, 60);

void PaintTableSurround(Painter& p, const Box& area, bool deckRunsOn) {
  const double w = area.right - area.left, h = area.bottom - area.top;
  // The cloth carries on above the screen in the colour of its top edge, so no seam shows.
  if (area.top < 0) p.FillRoundRect(area.left, area.top, w, -area.top, 0, Rgb(18, 54, 132));
  const Colour cabinet = Rgb(8, 14, 40), rim = kPanelRim;
  // The strips beside the screen are the machine's side panels, where the controls stand.
  if (area.left < 0) {
    p.VerticalGradient(area.left, area.top, -area.left, h, kPanelTop, kPanelBottom);
    p.VerticalGradient(-3, area.top, 1.5, h, rim, Darker(rim, 0.4));
    p.VerticalGradient(kScreenWidth, area.top, area.right - kScreenWidth, h, kPanelTop,
                       kPanelBottom);
    p.VerticalGradient(kScreenWidth + 1.5, area.top, 1.5, h, rim, Darker(rim, 0.4));
  }
  // Where the controls stand on the screen's own deck, it runs on down to the foot of the view
  // in its own darkest colour, so that no seam marks off a strip under them.
  if (area.bottom > kScreenHeight && deckRunsOn) {
    p.FillRoundRect(area.left, kScreenHeight, w, area.bottom - kScreenHeight, 0, kDeckBottom);
    return;
  }
  // Under the screen, the button deck runs on down to the foot of the view.
  if (area.bottom > kScreenHeight) {
    p.VerticalGradient(area.left, kScreenHeight, w, area.bottom - kScreenHeight, cabinet,
                       Rgb(2, 4, 12));
    p.VerticalGradient(area.left, kScreenHeight, w, 1.5, rim, Darker(rim, 0.3));
  }
}

void PaintPanelOverScreen(Painter& p, const Box& area, const Box& panel) {
  // The right side panel's own shading, carried on over the screen so that no seam shows where
  // it leaves the screen; its rim runs down the new edge and along the panel's foot.
  const double h = area.bottom - area.top;
  const Colour foot = Mix(kPanelTop, kPanelBottom, (panel.bottom - area.top) / h);
  const Colour footRim = Mix(kPanelRim, Darker(kPanelRim, 0.4), (panel.bottom - area.top) / h);
  p.VerticalGradient(panel.left, panel.top, panel.right - panel.left, panel.bottom - panel.top,
                     Mix(kPanelTop, kPanelBottom, (panel.top - area.top) / h), foot);
  p.VerticalGradient(panel.left, panel.top, 1.5, panel.bottom - panel.top, kPanelRim, footRim);
  p.VerticalGradient(panel.left, panel.bottom - 1.5, kScreenWidth + 3 - panel.left, 1.5, footRim,
                     footRim);
}

}  // namespace velmora
