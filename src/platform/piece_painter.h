// PiecePainter: draws into another painter with every primitive moved to where the view shows
// the point it stands at, so that a table cut into pieces draws each piece in its place.
#pragma once

#include <vector>

#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class PiecePainter : public Painter {
 public:
  PiecePainter(Painter& target, const View& view) : target_(target), view_(view) {}

  void FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                     double alpha = 1) override;
  void StrokeRoundRect(double x, double y, double w, double h, double radius, double width,
                       Colour c, double alpha = 1) override;
  void FillCircle(double cx, double cy, double r, Colour c, double alpha = 1) override;
  void FillPolygon(const Point* points, int count, Colour c, double alpha = 1) override;
  void VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) override;
  void Text(int font, Colour c, double x, double y, std::string_view text) override;
  void FittedText(int font, Colour c, double x, double y, std::string_view text,
                  double width) override;
  void Picture(int picture, int frame, double x, double y) override;

 private:
  Painter& target_;
  const View& view_;
  std::vector<Point> points_;
};

}  // namespace velmora
