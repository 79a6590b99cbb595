// The strokes the game's pictures share: colours written as red-green-blue, colour mixes,
// outlines as polygons, gradient-filled shapes, glossy machine buttons, lettering with shadow.
#pragma once

#include <string_view>
#include <vector>

#include "platform/painter.h"

namespace velmora {

// Colours are read as red, green, blue here and stored blue-green-red, as the painter wants.
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(b) << 16 | static_cast<Colour>(g) << 8 | static_cast<Colour>(r);
}
// t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);
inline Colour Lighter(Colour c, double t) {
  return Mix(c, kWhite, t);
}
inline Colour Darker(Colour c, double t) {
  return Mix(c, kBlack, t);
}

// Outlines. The rounded rectangle is traced finely enough for any scale the game is shown at.
std::vector<Point> RoundRectOutline(double x, double y, double w, double h, double radius);
std::vector<Point> EllipseOutline(double cx, double cy, double rx, double ry, int steps = 72);
// A star of `points` tips between two radii, the first tip at `turn` degrees from straight up.
std::vector<Point> StarOutline(double cx, double cy, double outerX, double outerY, double inner,
                               int points, double turn = 0);
// The part of a convex outline where a * x + b * y <= c.
std::vector<Point> ClipToHalfPlane(const std::vector<Point>& outline, double a, double b, double c);
// The part of a convex outline inside a rectangle.
std::vector<Point> ClipToRect(const std::vector<Point>& outline, double x, double y, double w,
                              double h);
// The part of a convex outline between two heights.
std::vector<Point> ClipToBand(const std::vector<Point>& outline, double top, double bottom);
void Fill(Painter& p, const std::vector<Point>& outline, Colour c, double alpha = 1);

// A rounded rectangle whose colour runs from `top` to `bottom` (a rectangle when radius is 0).
void GradientRoundRect(Painter& p, double x, double y, double w, double h, double radius,
                       Colour top, Colour bottom, double alpha = 1);
// The sheen of light on the upper part of a rounded shape.
void Gloss(Painter& p, double x, double y, double w, double h, double radius, double alpha);

// A machine button: a drop shadow, a dark rim, a face that runs from lighter to darker and a
// sheen. `lit` false gives the same button switched off: greyed and flat.
struct ButtonStyle {
  Colour face;
  Colour rim;
  bool lit = true;
};
void MachineButton(Painter& p, double x, double y, double w, double h, const ButtonStyle& style);

// Lettering with a drop shadow in `shadow` (one pixel down and right), its capitals centred
// on (x, middle).
void Lettering(Painter& p, int font, Colour c, double x, double middle, std::string_view text,
               Colour shadow = kBlack);
// The same without a shadow.
void CentredText(Painter& p, int font, Colour c, double x, double middle, std::string_view text);

// A light bulb of a marquee, lit or dark.
void Bulb(Painter& p, double cx, double cy, double r, Colour glass, bool lit);

}  // namespace velmora
