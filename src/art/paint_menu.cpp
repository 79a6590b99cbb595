// The main menu's pictures: the background with its fan of cards and marquee, the game types'
// buttons and the exit button.
#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"
#include "art/pictures.h"
#include "state/game_type_count.h"

namespace velmora {

namespace {

constexpr Colour kGold = Rgb(236, 184, 54);

// A royal flush in hearts (suit block 2): ten, jack, queen, king, ace.
constexpr int kRoyal[5] = {35, 36, 37, 38, 39};
constexpr double kRoyalLift[5] = {26, 10, 0, 10, 26};

}  // namespace

namespace {

// The light the fan of cards stands in: rays and rings round (cx, cy), inside the box at
// (x, y) of w x h.
void PaintFanLight(Painter& p, double cx, double cy, double x, double y, double w, double h) {
  for (int i = 0; i < 24; i += 2) {
    const double a0 = std::numbers::pi * 2 * i / 24, a1 = std::numbers::pi * 2 * (i + 1) / 24;
    const std::vector<Point> ray = {{cx, cy},
                                    {cx + 900 * std::cos(a0), cy + 900 * std::sin(a0)},
                                    {cx + 900 * std::cos(a1), cy + 900 * std::sin(a1)}};
    Fill(p, ClipToRect(ray, x, y, w, h), Rgb(90, 90, 220), 0.07);
  }
  for (int i = 0; i < 4; ++i)
    Fill(p, ClipToRect(EllipseOutline(cx, cy, 330 - 60 * i, 150 - 28 * i, 96), x, y, w, h),
         Rgb(130, 110, 255), 0.06);
}

// The five cards, `pitch` apart, the first one's left edge at x and the middle one's top at y.
void PaintFan(Painter& p, double x, double y, double pitch) {
  for (int i = 0; i < 5; ++i) p.Picture(sCard, kRoyal[i], x + pitch * i, y + kRoyalLift[i]);
}

// The plate the title and the statistics line are written on, `w` wide.
void PaintTitlePlate(Painter& p, double x, double y, double w) {
  p.FillRoundRect(x, y, w, 84, 18, kBlack, 0.5);
  p.FillRoundRect(x + 30, y + 1, w - 60, 1.5, 0, kGold, 0.8);
  p.FillRoundRect(x + 30, y + 82, w - 60, 1.5, 0, kGold, 0.8);
}

}  // namespace

void PaintMenuBackground(Painter& p, int, double x, double y) {
  p.VerticalGradient(x, y, 960, 640, Rgb(22, 20, 92), Rgb(4, 4, 26));
  // Rays from behind the cards.
  PaintFanLight(p, x + 480, y + 150, x, y, 960, 640);
  PaintFan(p, x + 204, y + 64, 110);
  PaintTitlePlate(p, x + 110, y + 292, 740);

  // A marquee of bulbs round the screen.
  constexpr double kStep = 24;
  int index = 0;
  auto bulb = [&](double bx, double by) {
    Bulb(p, bx, by, 3.2, Rgb(255, 210, 90), index++ % 2 == 0);
  };
  p.StrokeRoundRect(x + 4, y + 4, 952, 632, 14, 2, kGold, 0.7);
  p.StrokeRoundRect(x + 20, y + 20, 920, 600, 6, 1, kGold, 0.4);
  for (double bx = 24; bx <= 936; bx += kStep) {
    bulb(x + bx, y + 12);
    bulb(x + bx, y + 628);
  }
  for (double by = 36; by <= 604; by += kStep) {
    bulb(x + 12, y + by);
    bulb(x + 948, y + by);
  }
}

namespace {

struct GameLook {
  std::string_view line1, line2;
  Colour face;
  std::string_view suit;
};
// In the order of the game types' numbers.
constexpr GameLook kGameLooks[] = {
    {"JACKS OR", "BETTER", Rgb(30, 96, 220), "\u2660"},
    {"DOUBLE DOUBLE", "BONUS", Rgb(210, 30, 40), "\u2665"},
    {"TRIPLE DOUBLE", "BONUS", Rgb(24, 140, 70), "\u2666"},
};
static_assert(std::size(kGameLooks) == kGameTypeCount, "every game type has its button's look");

}  // namespace

void PaintGameButton(Painter& p, int pokertype, int, double x, double y) {
  const GameLook& look = kGameLooks[pokertype - 1];
  constexpr double kW = 280, kH = 80;
  MachineButton(p, x, y, kW, kH, {look.face, Darker(look.face, 0.65), true});
  p.StrokeRoundRect(x + 6.5, y + 6.5, kW - 13, kH - 16, 6, 1, kGold, 0.7);
  const Colour shadow = Darker(look.face, 0.7);
  Lettering(p, kFontMenuButton, kWhite, x + kW / 2, y + 27, look.line1, shadow);
  Lettering(p, kFontMenuButton, Rgb(255, 226, 80), x + kW / 2, y + 51, look.line2, shadow);
  CentredText(p, kFontCardSuit, Lighter(look.face, 0.45), x + 26, y + 38, look.suit);
  CentredText(p, kFontCardSuit, Lighter(look.face, 0.45), x + kW - 26, y + 38, look.suit);
}

void PaintExit(Painter& p, int, double x, double y) {
  MachineButton(p, x, y, 150, 80, {Rgb(120, 24, 30), Rgb(50, 6, 10), true});
  Lettering(p, kFontMenuButton, kWhite, x + 75, y + 38.5, "EXIT", Rgb(50, 0, 0));
}

void PaintMenuSurround(Painter& p, const Box& area) {
  // The night sky of the menu goes on past its marquee.
  const double w = area.right - area.left, h = area.bottom - area.top;
  p.VerticalGradient(area.left, area.top, w, h, Rgb(22, 20, 92), Rgb(4, 4, 26));
}

void PaintMenuColumnTop(Painter& p, const Box& area, double middle, double fanTop, double plateTop,
                        double plateWidth) {
  // The cards stand closer than on the screen so that the fan fits the column's width; the
  // light shines from behind them down to the title's line, as it does over the screen.
  constexpr double kPitch = 96;
  const double fanLeft = middle - (4 * kPitch + 120) / 2;
  const double lightBottom = plateTop + 42;
  PaintFanLight(p, middle, fanTop + 86, area.left, area.top, area.right - area.left,
                lightBottom - area.top);
  PaintFan(p, fanLeft, fanTop, kPitch);
  PaintTitlePlate(p, middle - plateWidth / 2, plateTop, plateWidth);
}

}  // namespace velmora
