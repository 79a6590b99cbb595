// The table's buttons: DEAL and DRAW, the bet and option controls, the way back to the menu,
// the denomination chips and the hold marker.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"

namespace velmora {

namespace {

// Frame 0 of the bet controls is "a tap would be taken", frame 1 "it would not".
constexpr int kAvailable = 0;

constexpr Colour kDealYellow = Rgb(255, 200, 24);
constexpr Colour kDealRim = Rgb(128, 72, 0);
constexpr Colour kDealInk = Rgb(74, 30, 0);

// The lettering of a machine button, bright on a lit button and greyed on a dark one.
void ButtonText(Painter& p, int font, double cx, double middle, std::string_view text, bool lit,
                Colour ink = kWhite) {
  if (lit) {
    Lettering(p, font, ink, cx, middle, text, Rgb(20, 20, 28));
  } else {
    CentredText(p, font, Rgb(150, 154, 166), cx, middle, text);
  }
}

// A plain labelled control: one line of lettering, or two. A label too wide for the button
// breaks at its space.
void LabelledButton(Painter& p, double x, double y, double w, double h, Colour face, bool lit,
                    std::string_view line1, std::string_view line2 = {}) {
  MachineButton(p, x, y, w, h, {face, Darker(face, 0.6), lit});
  const double middle = y + (h - 3) / 2;
  if (line2.empty() && EstimatedWidth(kFontButton, line1) > w - 10) {
    const std::size_t space = line1.find(' ');
    if (space != std::string_view::npos) {
      line2 = line1.substr(space + 1);
      line1 = line1.substr(0, space);
    }
  }
  if (line2.empty()) {
    ButtonText(p, kFontButton, x + w / 2, middle, line1, lit);
  } else {
    const double half = h >= 70 ? 12 : 10;
    ButtonText(p, kFontLabel, x + w / 2, middle - half, line1, lit);
    ButtonText(p, kFontLabel, x + w / 2, middle + half, line2, lit);
  }
}

void DealButton(Painter& p, double x, double y, double kW, double kH, std::string_view word,
                double glow, bool lit) {
  const Colour face = Mix(kDealYellow, Rgb(255, 246, 170), glow);
  MachineButton(p, x, y, kW, kH, {face, kDealRim, lit});
  if (lit && glow > 0) {
    // The pulse: a bright ring inside the rim that comes and goes.
    p.StrokeRoundRect(x + 3.5, y + 3.5, kW - 7, kH - 10, 6, 2, kWhite, 0.65 * glow);
  }
  const int font = kH >= 80 ? kFontTitle : kFontMenuButton;
  const double middle = y + (kH - 3) / 2;
  if (lit) {
    Lettering(p, font, kDealInk, x + kW / 2, middle, word, Rgb(255, 236, 140));
  } else {
    CentredText(p, font, Rgb(150, 150, 150), x + kW / 2, middle, word);
  }
}

}  // namespace

void PaintDealSpin(Painter& p, int frame, double x, double y, double w, double h) {
  // Eight frames of a slow breath: dark at frame 0, brightest at frame 4.
  const double glow = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * frame / 8);
  DealButton(p, x, y, w, h, "DEAL", glow, true);
}

void PaintDrawSpin(Painter& p, int frame, double x, double y, double w, double h) {
  DealButton(p, x, y, w, h, "DRAW", frame == 0 ? 0.35 : 0, frame == 0);
}

void PaintHeld(Painter& p, int, double x, double y) {
  constexpr double kW = 96, kH = 24;
  p.FillRoundRect(x + 1, y + 2, kW - 2, kH - 2, 6, kBlack, 0.45);
  p.FillRoundRect(x, y, kW - 1, kH - 2, 6, Rgb(110, 0, 8));
  GradientRoundRect(p, x + 1.5, y + 1.5, kW - 4, kH - 5, 5, Rgb(246, 52, 40), Rgb(170, 8, 16));
  Gloss(p, x + 4, y + 2, kW - 9, 8, 3, 0.35);
  Lettering(p, kFontButton, Rgb(255, 236, 80), x + kW / 2, y + 11, "HELD", Rgb(90, 0, 0));
}

void PaintSelectLines(Painter& p, int frame, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(36, 104, 222), frame == kAvailable, "LINES");
}

void PaintBetPerLine(Painter& p, int frame, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(28, 150, 70), frame == kAvailable, "BET ONE");
}

void PaintBetMax(Painter& p, int frame, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(214, 36, 40), frame == kAvailable, "BET MAX");
}

void PaintPaytableButton(Painter& p, int frame, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(140, 60, 190), frame == kAvailable, "PAY", "TABLE");
}

void PaintHomeMenu(Painter& p, int, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(96, 106, 128), true, "MENU");
}

void PaintHint(Painter& p, int frame, double x, double y, double w, double h) {
  LabelledButton(p, x, y, w, h, Rgb(200, 140, 20), frame == kAvailable, "HINT");
}

// A bright green frame around the card with a tab over its top edge: unlike the red HELD
// marker at the card's foot, it only advises and holds nothing.
void PaintHintMark(Painter& p, int, double x, double y) {
  constexpr Colour kGlow = Rgb(60, 230, 110);
  p.StrokeRoundRect(x + 3, y + 3, 118, 150, 12, 6, kGlow, 0.35);
  p.StrokeRoundRect(x + 4, y + 4, 116, 148, 10, 3, kGlow);
  // The tag in the card's top right corner, clear of its index ("10" is the widest).
  p.FillRoundRect(x + 52, y + 1, 66, 22, 6, Rgb(20, 120, 50));
  p.StrokeRoundRect(x + 52, y + 1, 66, 22, 6, 1.5, kGlow);
  CentredText(p, kFontTiny, kWhite, x + 85, y + 12, "BEST");
}

void PaintSpeedPick(Painter& p, int frame, double x, double y, double kW, double kH) {
  MachineButton(p, x, y, kW, kH, {Rgb(0, 128, 150), Rgb(0, 50, 60), true});
  ButtonText(p, kFontLabel, x + kW / 2, y + kH * 0.34, "SPEED", true);
  // One lamp a speed, lit up to the speed chosen: frame 0 is the slowest.
  const double kGap = 4, kLamp = std::min(14.0, (kW - 12 - 3 * kGap) / 4);
  const double left = x + (kW - 4 * kLamp - 3 * kGap) / 2;
  for (int i = 0; i < 4; ++i) {
    const double lx = left + i * (kLamp + kGap), ly = y + kH * 0.62;
    const bool on = i <= frame;
    p.FillRoundRect(lx - 0.5, ly - 0.5, kLamp + 1, 8, 3, Rgb(0, 30, 36));
    p.FillRoundRect(lx + 0.5, ly + 0.5, kLamp - 1, 6, 2.5, on ? Rgb(255, 226, 60) : Rgb(0, 70, 84));
    if (on) p.FillRoundRect(lx + 2, ly + 1.2, kLamp - 4, 2, 1, kWhite, 0.6);
  }
}

namespace {

struct Chip {
  std::string_view text;
  int font;  // two figures and a sign take the narrower lettering
  Colour body;
  Colour spots;
  Colour ink;
};
constexpr Chip kChips[7] = {
    {"1\u00a2", kFontButton, Rgb(232, 234, 240), Rgb(40, 90, 200), Rgb(20, 40, 110)},
    {"2\u00a2", kFontButton, Rgb(250, 208, 40), Rgb(250, 250, 250), Rgb(90, 50, 0)},
    {"5\u00a2", kFontButton, Rgb(208, 30, 36), Rgb(250, 250, 250), kWhite},
    {"10\u00a2", kFontLabel, Rgb(30, 80, 200), Rgb(250, 250, 250), kWhite},
    {"25\u00a2", kFontLabel, Rgb(24, 150, 60), Rgb(250, 250, 250), kWhite},
    {"50\u00a2", kFontLabel, Rgb(240, 120, 20), Rgb(250, 250, 250), kWhite},
    {"$1", kFontButton, Rgb(34, 34, 40), Rgb(230, 180, 50), Rgb(250, 214, 90)},
};

}  // namespace

void PaintDenomination(Painter& p, int denomination, int frame, double x, double y, double w,
                       double h) {
  const Chip& chip = kChips[denomination];
  const bool selected = frame == 0;
  const double cx = x + w / 2, cy = y + h / 2;
  const double kR = std::min(w, h) / 2 - 4;
  const Colour gold = Rgb(255, 214, 60);
  auto dim = [&](Colour c) { return selected ? c : Mix(c, Rgb(40, 44, 60), 0.55); };
  if (selected) {
    // The chosen chip sits in a lit gold ring.
    p.FillCircle(cx, cy, kR + 4, gold, 0.4);
    p.FillCircle(cx, cy, kR + 2.5, gold);
  } else {
    p.FillCircle(cx + 1, cy + 2, kR, kBlack, 0.45);
  }
  p.FillCircle(cx, cy, kR, dim(Darker(chip.body, 0.35)));
  p.FillCircle(cx, cy, kR - 1.5, dim(chip.body));
  // Six edge spots around the rim, as on a casino chip.
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi / 3 * i + std::numbers::pi / 6;
    const double r0 = kR * 0.72, r1 = kR - 1.5, half = 0.22;
    const std::vector<Point> spot = {
        {cx + r0 * std::cos(a - half), cy + r0 * std::sin(a - half)},
        {cx + r1 * std::cos(a - half * 0.8), cy + r1 * std::sin(a - half * 0.8)},
        {cx + r1 * std::cos(a + half * 0.8), cy + r1 * std::sin(a + half * 0.8)},
        {cx + r0 * std::cos(a + half), cy + r0 * std::sin(a + half)}};
    Fill(p, spot, dim(chip.spots));
  }
  p.FillCircle(cx, cy, kR * 0.7, dim(Darker(chip.body, 0.25)));
  p.FillCircle(cx, cy, kR * 0.66, dim(Lighter(chip.body, 0.12)));
  if (selected) p.FillCircle(cx - kR * 0.2, cy - kR * 0.28, kR * 0.28, kWhite, 0.25);
  const Colour ink = dim(chip.ink);
  CentredText(p, chip.font, ink, cx, cy, chip.text);
}

}  // namespace velmora
