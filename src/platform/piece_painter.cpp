/*
 * Asks the view where a primitive's anchor point is shown, then passes the primitive to the target
 * with that point in place of its own. Sizes, radii and widths go through unchanged, so pieces are
 * moved but not scaled. BeginFrame, BeginOverlay and EndFrame are not passed on and have to be
 * called on the target itself. The target and the view are held by reference and must outlive this
 * painter.
 */
#include "platform/piece_painter.h"

namespace velmora {

void PiecePainter::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                                 double alpha) {
  const Point at = view_.Shown(x, y);
  target_.FillRoundRect(at.x, at.y, w, h, radius, c, alpha);
}

void PiecePainter::StrokeRoundRect(double x, double y, double w, double h, double radius,
                                   double width, Colour c, double alpha) {
  const Point at = view_.Shown(x, y);
  target_.StrokeRoundRect(at.x, at.y, w, h, radius, width, c, alpha);
}

void PiecePainter::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  const Point at = view_.Shown(cx, cy);
  target_.FillCircle(at.x, at.y, r, c, alpha);
}

void PiecePainter::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  if (count <= 0) return;
  // The whole shape moves with its first point, so that it keeps its form.
  const Point at = view_.Shown(points[0].x, points[0].y);
  const double dx = at.x - points[0].x, dy = at.y - points[0].y;
  // The caller's points are const, so a copy is moved. With the first point (10, 20) shown at
  // (110, 20), dx is 100 and (30, 40) becomes (130, 40).
  points_.assign(points, points + count);
  for (Point& p : points_) p = {p.x + dx, p.y + dy};
  target_.FillPolygon(points_.data(), count, c, alpha);
}

void PiecePainter::VerticalGradient(double x, double y, double w, double h, Colour top,
                                    Colour bottom) {
  const Point at = view_.Shown(x, y);
  target_.VerticalGradient(at.x, at.y, w, h, top, bottom);
}

void PiecePainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  const Point at = view_.Shown(x, y);
  target_.Text(font, c, at.x, at.y, text);
}

// Passed on as itself, since the base version would drop the width.
void PiecePainter::FittedText(int font, Colour c, double x, double y, std::string_view text,
                              double width) {
  const Point at = view_.Shown(x, y);
  target_.FittedText(font, c, at.x, at.y, text, width);
}

void PiecePainter::Picture(int picture, int frame, double x, double y) {
  const Point at = view_.Shown(x, y);
  target_.Picture(picture, frame, at.x, at.y);
}

}  // namespace velmora
