// What the table shows around the cards: the win labels, the multiplier badges and the bar
// they come to rest on, the sign of the multipliers and the read-out panels.
#include <string>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"
#include "rules/hand_names.h"

namespace velmora {

namespace {

constexpr Colour kGold = Rgb(236, 184, 54);
constexpr Colour kDarkGold = Rgb(120, 80, 10);

constexpr Colour kLineColours[4] = {0, Rgb(200, 22, 34), Rgb(34, 64, 196), Rgb(24, 150, 222)};

}  // namespace

void PaintWinLabel(Painter& p, int line, int frame, double x, double y) {
  constexpr double kW = 234, kH = 53, kR = 11;
  const Colour body = kLineColours[line];
  p.FillRoundRect(x + 2, y + 3, kW, kH, kR, kBlack, 0.45);
  p.FillRoundRect(x, y, kW, kH, kR, kDarkGold);
  p.FillRoundRect(x + 1, y + 1, kW - 2, kH - 2, kR - 1, kGold);
  GradientRoundRect(p, x + 3, y + 3, kW - 6, kH - 6, kR - 3, Lighter(body, 0.25),
                    Darker(body, 0.3));
  Gloss(p, x + 6, y + 3, kW - 12, 11, 5, 0.3);
  // The window the pay is written in, below the hand's name.
  p.FillRoundRect(x + 9, y + 22, kW - 18, 25, 7, Rgb(6, 6, 18), 0.78);
  p.StrokeRoundRect(x + 9, y + 22, kW - 18, 25, 7, 1, kWhite, 0.18);
  if (frame >= 1 && frame <= 14)
    Lettering(p, kFontLabel, kWhite, x + kW / 2, y + 12.5, HandName(frame), Darker(body, 0.6));
}

namespace {

struct BadgeLook {
  int multiplier;
  Colour burst;
};
// The bigger the multiplier, the hotter the colour.
constexpr BadgeLook kBadgeLooks[] = {{2, Rgb(40, 170, 60)},  {3, Rgb(0, 160, 160)},
                                     {4, Rgb(40, 100, 230)}, {7, Rgb(130, 60, 220)},
                                     {8, Rgb(210, 40, 170)}, {10, Rgb(244, 120, 20)},
                                     {11, Rgb(224, 30, 40)}, {12, Rgb(236, 170, 20)}};

// A four-pointed twinkle.
void Twinkle(Painter& p, double cx, double cy, double r, double alpha) {
  Fill(p, StarOutline(cx, cy, r, r, 0.22, 4), kWhite, alpha);
  p.FillCircle(cx, cy, r * 0.3, kWhite, alpha);
}

}  // namespace

void PaintBadge(Painter& p, int multiplier, int frame, double x, double y) {
  Colour burst = kBadgeLooks[0].burst;
  for (const BadgeLook& look : kBadgeLooks)
    if (look.multiplier == multiplier) burst = look.burst;
  // A wide, low burst: low enough to rest between two lines' places, wide enough for "12X".
  const double cx = x + 40, cy = y + 18;
  Fill(p, StarOutline(cx + 1, cy + 1.5, 38.5, 16.5, 0.84, 16), kBlack, 0.4);
  Fill(p, StarOutline(cx, cy, 38.5, 16.5, 0.84, 16), Darker(burst, 0.55));
  Fill(p, StarOutline(cx, cy, 37, 15.5, 0.84, 16), Lighter(burst, 0.15));
  const std::vector<Point> disc = EllipseOutline(cx, cy, 29, 11.5);
  Fill(p, EllipseOutline(cx, cy, 30.5, 12.8), kGold);
  Fill(p, disc, Darker(burst, 0.58));
  Fill(p, ClipToBand(EllipseOutline(cx, cy - 1, 27, 10), cy - 11, cy - 1), kWhite, 0.18);

  // The shine: a slanted band crosses the disc in frames 0 to 2; frames 4 and 5 twinkle;
  // frame 3 is the badge at rest.
  if (frame <= 2) {
    const double at = cx - 22 + 22 * frame;
    std::vector<Point> band = ClipToHalfPlane(disc, 1, 0.45, at + 6 + 0.45 * cy);
    band = ClipToHalfPlane(band, -1, -0.45, -(at - 6) - 0.45 * cy);
    Fill(p, band, kWhite, 0.35);
  } else if (frame >= 4) {
    Twinkle(p, frame == 4 ? cx - 27 : cx + 27, frame == 4 ? cy - 8 : cy + 8, 5.5, 0.9);
    Twinkle(p, frame == 4 ? cx + 30 : cx - 30, frame == 4 ? cy + 7 : cy - 7, 3.5, 0.7);
  }
  const std::string figure = std::to_string(multiplier) + "X";
  Lettering(p, multiplier >= 10 ? kFontBadgeWide : kFontBadge, Rgb(255, 238, 96), cx, cy, figure,
            Rgb(40, 20, 0));
}

void PaintStopper(Painter& p, int, double x, double y) {
  // Barely there: the thin ledge a fallen badge comes to rest on.
  p.FillRoundRect(x + 10, y + 0.25, 60, 1.5, 0.75, kGold, 0.16);
}

void PaintSign(Painter& p, bool second, int frame, double x, double y) {
  constexpr double kW = 116, kH = 64, kR = 9;
  p.FillRoundRect(x, y, kW, kH, kR, kDarkGold);
  p.FillRoundRect(x + 1, y + 1, kW - 2, kH - 2, kR - 1, second ? Rgb(255, 210, 80) : kGold);
  const Colour top = second ? Rgb(236, 40, 30) : Rgb(92, 14, 30);
  const Colour bottom = second ? Rgb(150, 10, 20) : Rgb(44, 4, 16);
  GradientRoundRect(p, x + 3, y + 3, kW - 6, kH - 6, kR - 2, top, bottom);

  // Two rows of bulbs chasing along the top and the bottom: one in four lit while calm,
  // every other one and brighter when the multipliers are on.
  constexpr int kAcross = 11;
  int index = 0;
  const Colour glass = second ? Rgb(255, 220, 90) : Rgb(230, 170, 70);
  auto bulb = [&](double bx, double by) {
    const bool lit = second ? (index + frame) % 2 == 0 : (index + frame) % 4 == 0;
    Bulb(p, bx, by, 2.1, glass, lit);
    ++index;
  };
  for (int i = 0; i < kAcross; ++i) bulb(x + 9 + (kW - 18) * i / (kAcross - 1), y + 6);
  for (int i = kAcross - 1; i >= 0; --i) bulb(x + 9 + (kW - 18) * i / (kAcross - 1), y + kH - 6);

  // Three short lines, so that the lettering stays large enough to read on a phone.
  if (second) {
    Lettering(p, kFontLabel, Rgb(255, 236, 80), x + kW / 2, y + 15, "SUPER", Rgb(90, 0, 0));
    Lettering(p, kFontLabel, Rgb(255, 236, 80), x + kW / 2, y + 32, "TIMES", Rgb(90, 0, 0));
    Lettering(p, kFontLabel, kWhite, x + kW / 2, y + 49, "PAY ON", Rgb(90, 0, 0));
  } else {
    Lettering(p, kFontLabel, Rgb(236, 200, 120), x + kW / 2, y + 15, "SUPER", Rgb(30, 0, 8));
    Lettering(p, kFontLabel, Rgb(236, 200, 120), x + kW / 2, y + 32, "TIMES", Rgb(30, 0, 8));
    Lettering(p, kFontLabel, Rgb(236, 200, 120), x + kW / 2, y + 49, "PAY", Rgb(30, 0, 8));
  }
}

namespace {

// A dark read-out window with its caption in a strip along the top; the game writes the
// figure below the caption (and a second line under it on the win and credit panels).
void ReadoutPanel(Painter& p, double x, double y, double w, double h, std::string_view caption) {
  constexpr double kR = 8;
  p.FillRoundRect(x, y, w, h, kR, Rgb(70, 86, 120));
  p.FillRoundRect(x + 1, y + 1, w - 2, h - 2, kR - 1, Rgb(10, 14, 30));
  GradientRoundRect(p, x + 3, y + 3, w - 6, h - 6, kR - 2, Rgb(4, 6, 14), Rgb(16, 20, 40));
  p.FillRoundRect(x + 3, y + 3, w - 6, 18, 3, Rgb(30, 44, 86));
  CentredText(p, kFontTiny, Rgb(170, 196, 240), x + w / 2, y + 12, caption);
}

}  // namespace

void PaintBlankWin(Painter& p, int, double x, double y, double w, double h) {
  ReadoutPanel(p, x, y, w, h, "WIN");
}

void PaintBlankBet(Painter& p, int, double x, double y, double w, double h) {
  ReadoutPanel(p, x, y, w, h, "BET");
}

void PaintBlankCredit(Painter& p, int, double x, double y, double w, double h) {
  ReadoutPanel(p, x, y, w, h, "CREDIT");
}

}  // namespace velmora
