/*
 * Turns shapes into lists of points and paints them through the caller's Painter. The outline
 * builders produce polygons, the half-plane clipper cuts them, and Fill hands what is left to the
 * painter; gradients and sheens are stacks of such cut pieces, and buttons are built from those.
 * Nothing is kept between calls, so a picture depends only on the arguments and on the order of
 * drawing, later strokes covering earlier ones. Y grows downwards throughout.
 */
#include "art/paint_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/fonts.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;

int Channel(Colour c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}

}  // namespace

Colour Mix(Colour a, Colour b, double t) {
  // Keeps each mixed channel between its two ends, so within 0 to 255; a larger value would spill
  // into the neighbouring channel when shifted. Channels 100 and 200 at t = 0.25 give 125.
  t = std::clamp(t, 0.0, 1.0);
  Colour out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double v = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t;
    out |= static_cast<Colour>(std::lround(v)) << shift;
  }
  return out;
}

std::vector<Point> RoundRectOutline(double x, double y, double w, double h, double radius) {
  // Width and height must not be negative, since std::clamp needs an upper bound no lower than 0.
  // Half the shorter side is the largest radius at which opposite corners don't overlap.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  // Enough chords that a corner stays round at three times the game's size.
  const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(r * 3) * 2)), 3, 48);
  const Point centres[4] = {
      {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  std::vector<Point> out;
  out.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Corners run clockwise on screen from the top right, each sweeping a quarter turn that starts
    // at -90 degrees for the first. The straight sides are simply the joins between one corner's
    // last point and the next one's first.
    const double from = -kPi / 2 + corner * kPi / 2;
    for (int i = 0; i <= steps; ++i) {
      const double a = from + kPi / 2 * i / steps;
      out.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
  return out;
}

std::vector<Point> EllipseOutline(double cx, double cy, double rx, double ry, int steps) {
  std::vector<Point> out;
  out.reserve(steps);
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * kPi * i / steps;
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

std::vector<Point> StarOutline(double cx, double cy, double outerX, double outerY, double inner,
                               int points, double turn) {
  std::vector<Point> out;
  out.reserve(2 * points);
  for (int i = 0; i < 2 * points; ++i) {
    // Minus a half turns the zero angle from right to straight up. Even points are tips and odd
    // ones lie at `inner` times the radii, so 4 points give 8 vertices, 45 degrees apart.
    const double a = (turn / 180 - 0.5) * kPi + kPi * i / points;
    const double k = i % 2 == 0 ? 1 : inner;
    out.push_back({cx + outerX * k * std::cos(a), cy + outerY * k * std::sin(a)});
  }
  return out;
}

std::vector<Point> ClipToHalfPlane(const std::vector<Point>& outline, double a, double b,
                                   double c) {
  std::vector<Point> out;
  const std::size_t n = outline.size();
  // A convex outline gains at most one point; the buttons' gradient bands clip hundreds of
  // outlines a picture, and growing each result a point at a time cost more than the clipping.
  out.reserve(n + 1);
  // Zero or less is the kept side, so points exactly on the border stay.
  auto side = [&](const Point& p) { return a * p.x + b * p.y - c; };
  for (std::size_t i = 0; i < n; ++i) {
    const Point& from = outline[i];
    const Point& to = outline[(i + 1) % n];
    const double sf = side(from), st = side(to);
    if (sf <= 0) out.push_back(from);
    if ((sf <= 0) != (st <= 0)) {
      // The signs differ here, so the divisor can't be zero. With sf = -2 and st = 6, t is 0.25:
      // the border is crossed a quarter of the way along.
      const double t = sf / (sf - st);
      out.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  return out;
}

std::vector<Point> ClipToBand(const std::vector<Point>& outline, double top, double bottom) {
  // A lower limit is written as a negated upper one: -y <= -top means y >= top.
  return ClipToHalfPlane(ClipToHalfPlane(outline, 0, -1, -top), 0, 1, bottom);
}

std::vector<Point> ClipToRect(const std::vector<Point>& outline, double x, double y, double w,
                              double h) {
  const std::vector<Point> across =
      ClipToHalfPlane(ClipToHalfPlane(outline, -1, 0, -x), 1, 0, x + w);
  return ClipToBand(across, y, y + h);
}

void Fill(Painter& p, const std::vector<Point>& outline, Colour c, double alpha) {
  // Clipping may leave nothing, or too few points to enclose an area; those are skipped.
  if (outline.size() >= 3)
    p.FillPolygon(outline.data(), static_cast<int>(outline.size()), c, alpha);
}

void GradientRoundRect(Painter& p, double x, double y, double w, double h, double radius,
                       Colour top, Colour bottom, double alpha) {
  if (w <= 0 || h <= 0) return;
  const std::vector<Point> outline = RoundRectOutline(x, y, w, h, radius);
  // At least two bands, because the opaque branch divides by steps - 1. A height of 30 gives 20
  // bands.
  const int steps = std::clamp(static_cast<int>(std::ceil(h / 1.5)), 2, 96);
  if (alpha >= 1) {
    // Each smaller top part is laid over the last, so no seam opens between the bands.
    Fill(p, outline, bottom);
    // The last pass, k = steps - 1, reaches pure `top` in the uppermost band. Starting the clip at
    // y - 1 keeps the outline's own top edge uncut.
    for (int k = 1; k < steps; ++k) {
      const double cut = y + h * (1 - static_cast<double>(k) / steps);
      Fill(p, ClipToBand(outline, y - 1, cut),
           Mix(bottom, top, static_cast<double>(k) / (steps - 1)));
    }
    return;
  }
  // Translucent bands must sit side by side, as overlapping ones would add up their opacity. Each
  // takes the colour at its middle: with two bands, 0.25 and 0.75 of the way.
  for (int k = 0; k < steps; ++k) {
    const double from = y + h * k / steps, to = y + h * (k + 1) / steps;
    Fill(p, ClipToBand(outline, from, to), Mix(top, bottom, (k + 0.5) / steps), alpha);
  }
}

void Gloss(Painter& p, double x, double y, double w, double h, double radius, double alpha) {
  if (w <= 0 || h <= 0) return;
  const std::vector<Point> outline = RoundRectOutline(x, y, w, h, radius);
  // Eight layers of the opacity below combine to `alpha` where they all overlap: for 0.42 each is
  // about 0.066, as 0.934 to the eighth power is about 0.58.
  constexpr int kLayers = 8;
  // Nested layers: the top of the sheen lies under all of them, its foot under one.
  const double each = 1 - std::pow(1 - alpha, 1.0 / kLayers);
  for (int k = 0; k < kLayers; ++k) {
    const double foot = y + h * (1 - static_cast<double>(k) / kLayers);
    Fill(p, ClipToBand(outline, y - 1, foot), kWhite, each);
  }
}

void MachineButton(Painter& p, double x, double y, double w, double h, const ButtonStyle& style) {
  constexpr double kRadius = 9;
  // The 3 units held back let the shadow, drawn 3 lower, end exactly at y + h.
  const double bodyH = h - 3;
  p.FillRoundRect(x + 1, y + 3, w - 2, bodyH, kRadius, kBlack, 0.5);
  const Colour face = style.lit ? style.face : Mix(Darker(style.face, 0.45), Rgb(70, 74, 86), 0.6);
  const Colour rim = style.lit ? style.rim : Mix(style.rim, Rgb(30, 32, 40), 0.6);
  p.FillRoundRect(x, y, w, bodyH, kRadius, rim);
  GradientRoundRect(p, x + 2, y + 2, w - 4, bodyH - 4, kRadius - 2, Lighter(face, 0.28),
                    Darker(face, 0.22));
  if (style.lit) {
    Gloss(p, x + 5, y + 3, w - 10, (bodyH - 6) * 0.5, kRadius - 4, 0.42);
    p.StrokeRoundRect(x + 2.5, y + 2.5, w - 5, bodyH - 5, kRadius - 2.5, 1, kWhite, 0.22);
  } else {
    Gloss(p, x + 5, y + 3, w - 10, (bodyH - 6) * 0.5, kRadius - 4, 0.1);
  }
}

void Lettering(Painter& p, int font, Colour c, double x, double middle, std::string_view text,
               Colour shadow) {
  const double top = TextTopFor(font, middle);
  // Fonts of 24 pixels and more drop their shadow two units instead of one.
  const double offset = FontDetails(font).pixels >= 24 ? 2 : 1;
  p.Text(font, shadow, x + offset, top + offset, text);
  p.Text(font, c, x, top, text);
}

void CentredText(Painter& p, int font, Colour c, double x, double middle, std::string_view text) {
  p.Text(font, c, x, TextTopFor(font, middle), text);
}

void Bulb(Painter& p, double cx, double cy, double r, Colour glass, bool lit) {
  if (lit) {
    // The wide faint halo goes down first, so the glass and its highlight stay clear on top.
    p.FillCircle(cx, cy, r * 1.7, glass, 0.22);
    p.FillCircle(cx, cy, r, Lighter(glass, 0.35));
    p.FillCircle(cx - r * 0.15, cy - r * 0.15, r * 0.5, kWhite, 0.9);
  } else {
    p.FillCircle(cx, cy, r, Darker(glass, 0.62));
    p.FillCircle(cx - r * 0.3, cy - r * 0.3, r * 0.35, kWhite, 0.18);
  }
}

}  // namespace velmora
