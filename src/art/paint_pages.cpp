// The pictures of the player's own pages and switches: the sound and trainer switches, the
// menu's ways to the record and to the rules, and the board and buttons of those two pages.
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"

namespace velmora {

namespace {

constexpr Colour kGold = Rgb(236, 184, 54);
constexpr Colour kInkShadow = Rgb(20, 20, 28);

// A loudspeaker facing right, its cone's mouth `size` high, centred on (cx, cy); with sound
// off it is crossed out in red, with sound on two waves leave it.
void Speaker(Painter& p, double cx, double cy, double size, bool on) {
  const double h = size / 2;
  const std::vector<Point> body = {{cx - h * 0.9, cy - h * 0.38},  {cx - h * 0.35, cy - h * 0.38},
                                   {cx + h * 0.25, cy - h},        {cx + h * 0.25, cy + h},
                                   {cx - h * 0.35, cy + h * 0.38}, {cx - h * 0.9, cy + h * 0.38}};
  Fill(p, body, kWhite);
  if (on) {
    for (int wave = 1; wave <= 2; ++wave) {
      const double r = h * (0.35 + 0.38 * wave);
      constexpr int kSteps = 14;
      std::vector<Point> arc;
      for (int k = 0; k <= kSteps; ++k) {
        const double a = -0.85 + 1.7 * k / kSteps;
        arc.push_back({cx + h * 0.3 + r * std::cos(a), cy + r * std::sin(a)});
      }
      for (int k = kSteps; k >= 0; --k) {
        const double a = -0.85 + 1.7 * k / kSteps;
        arc.push_back({cx + h * 0.3 + (r - 2.2) * std::cos(a), cy + (r - 2.2) * std::sin(a)});
      }
      // The arc is not convex: fill it as the quads between neighbouring steps.
      for (int k = 0; k < kSteps; ++k) {
        const std::vector<Point> quad = {arc[k], arc[k + 1], arc[2 * kSteps + 1 - (k + 1)],
                                         arc[2 * kSteps + 1 - k]};
        Fill(p, quad, kWhite);
      }
    }
    return;
  }
  const double x0 = cx + h * 0.45, x1 = cx + h * 1.25, w = 1.6;
  const std::vector<Point> a = {{x0 - w, cy - h * 0.4 + w},
                                {x0 + w, cy - h * 0.4 - w},
                                {x1 + w, cy + h * 0.4 - w},
                                {x1 - w, cy + h * 0.4 + w}};
  const std::vector<Point> b = {{x0 - w, cy + h * 0.4 - w},
                                {x0 + w, cy + h * 0.4 + w},
                                {x1 + w, cy - h * 0.4 + w},
                                {x1 - w, cy - h * 0.4 - w}};
  Fill(p, a, Rgb(255, 70, 60));
  Fill(p, b, Rgb(255, 70, 60));
}

// A menu button of the lower row: a face, a thin gold inner frame and one or two words.
void MenuRowButton(Painter& p, double x, double y, double w, double h, Colour face,
                   std::string_view line1, std::string_view line2 = {}) {
  MachineButton(p, x, y, w, h, {face, Darker(face, 0.6), true});
  p.StrokeRoundRect(x + 5.5, y + 5.5, w - 11, h - 14, 6, 1, kGold, 0.6);
  const double middle = y + (h - 3) / 2;
  if (line2.empty()) {
    Lettering(p, kFontButton, kWhite, x + w / 2, middle, line1, kInkShadow);
  } else {
    Lettering(p, kFontButton, kWhite, x + w / 2, middle - 10, line1, kInkShadow);
    Lettering(p, kFontButton, Rgb(255, 226, 80), x + w / 2, middle + 10, line2, kInkShadow);
  }
}

// The record's and the rules' buttons, a finger's size on a phone held sideways.
void PageButton(Painter& p, double x, double y, double kW, double kH, Colour face, bool lit,
                std::string_view word) {
  MachineButton(p, x, y, kW, kH, {face, Darker(face, 0.6), lit});
  const double middle = y + (kH - 3) / 2;
  if (lit) {
    Lettering(p, kFontMenuButton, kWhite, x + kW / 2, middle, word, kInkShadow);
  } else {
    CentredText(p, kFontMenuButton, Rgb(150, 154, 166), x + kW / 2, middle, word);
  }
}

void Felt(Painter& p, double x, double y, double w, double h) {
  p.VerticalGradient(x, y, w, h, Rgb(10, 60, 44), Rgb(2, 22, 16));
}

}  // namespace

void PaintSoundSwitch(Painter& p, int frame, double x, double y, double kW, double kH) {
  const bool on = frame == 0;
  const Colour face = on ? Rgb(40, 120, 200) : Rgb(90, 96, 116);
  MachineButton(p, x, y, kW, kH, {face, Darker(face, 0.6), true});
  const Colour ink = on ? kWhite : Rgb(255, 200, 190);
  if (kH >= 70) {
    // The square finger-sized form: the speaker over the word.
    Speaker(p, x + kW / 2 - 4, y + 26, 28, on);
    Lettering(p, kFontLabel, ink, x + kW / 2, y + 56, on ? "ON" : "OFF", kInkShadow);
    return;
  }
  // The speaker beside the word, spread over the button's width whichever form it is.
  Speaker(p, x + kW * 28 / 96, y + kH * 20 / 44, 22, on);
  Lettering(p, kFontLabel, ink, x + kW * 70 / 96, y + kH * 20 / 44, on ? "ON" : "OFF", kInkShadow);
}

void PaintMenuSound(Painter& p, int frame, double x, double y) {
  constexpr double kW = 150, kH = 80;
  const bool on = frame == 0;
  const Colour face = on ? Rgb(40, 120, 200) : Rgb(90, 96, 116);
  MachineButton(p, x, y, kW, kH, {face, Darker(face, 0.6), true});
  p.StrokeRoundRect(x + 5.5, y + 5.5, kW - 11, kH - 14, 6, 1, kGold, 0.6);
  Speaker(p, x + 34, y + kH / 2 - 2, 26, on);
  const double middle = y + (kH - 3) / 2;
  Lettering(p, kFontButton, kWhite, x + 98, middle - 10, "SOUND", kInkShadow);
  Lettering(p, kFontButton, on ? Rgb(255, 226, 80) : Rgb(255, 120, 110), x + 98, middle + 10,
            on ? "ON" : "OFF", kInkShadow);
}

void PaintMenuTrainer(Painter& p, int frame, double x, double y) {
  const bool on = frame == 1;
  MenuRowButton(p, x, y, 150, 80, on ? Rgb(24, 150, 80) : Rgb(70, 96, 84), "TRAINER",
                on ? "ON" : "OFF");
  // A lamp that is lit while the trainer watches the holds.
  Bulb(p, x + 20, y + 38, 5, Rgb(120, 255, 140), on);
}

void PaintMenuRecord(Painter& p, int, double x, double y) {
  MenuRowButton(p, x, y, 150, 80, Rgb(150, 70, 200), "MY", "RECORD");
}

void PaintMenuHelp(Painter& p, int, double x, double y) {
  MenuRowButton(p, x, y, 150, 80, Rgb(0, 128, 150), "HOW TO", "PLAY");
}

void PaintPageBackground(Painter& p, int, double x, double y) {
  Felt(p, x, y, 960, 640);
  // The felt's weave: faint diagonal bands.
  for (int i = -16; i < 24; ++i) {
    const double x0 = x + i * 60;
    const std::vector<Point> band = {
        {x0, y}, {x0 + 24, y}, {x0 + 24 + 320, y + 640}, {x0 + 320, y + 640}};
    Fill(p, ClipToRect(band, x, y, 960, 640), Rgb(255, 255, 255), 0.015);
  }
  p.StrokeRoundRect(x + 4, y + 4, 952, 632, 14, 2, kGold, 0.7);
  p.StrokeRoundRect(x + 12, y + 12, 936, 616, 10, 1, kGold, 0.35);
}

void PaintPageBack(Painter& p, int, double x, double y, double w, double h) {
  PageButton(p, x, y, w, h, Rgb(96, 106, 128), true, "BACK");
}

void PaintPageNext(Painter& p, int frame, double x, double y, double w, double h) {
  PageButton(p, x, y, w, h, Rgb(30, 110, 200), frame == 0, "NEXT \u25b6");
}

void PaintPagePrevious(Painter& p, int frame, double x, double y, double w, double h) {
  PageButton(p, x, y, w, h, Rgb(30, 110, 200), frame == 0, "\u25c0 PREVIOUS");
}

void PaintPageSurround(Painter& p, const Box& area) {
  Felt(p, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

void PaintPageGame(Painter& p, int, double x, double y, double w, double h) {
  PageButton(p, x, y, w, h, Rgb(150, 70, 200), true, "OTHER GAME");
}

}  // namespace velmora
