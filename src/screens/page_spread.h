// A page held upright drawn spread down its column: a short page on a tall phone would stand
// at the top with a wide bare band above the buttons. The page is drawn once to see how low it
// reaches, then again spread: below the top of the page's text its places stand up to twice as
// far apart, shapes stretched with them, lettering at its size, and what is still left shared
// above and under it. A picture cannot stretch, so down its height places keep their distances
// and what is drawn on it (a card's HELD marker) stays on it. Places only move apart, so
// nothing comes to overlap and what stood inside a shape still does.
#pragma once

#include <utility>
#include <vector>

#include "platform/painter.h"

namespace velmora {

class SpreadPainter : public Painter {
 public:
  // Notes what a page draws below `top`, drawing nothing.
  SpreadPainter(double top, double textScale) : top_(top), textScale_(textScale) {}
  // From now on draws into `target`, spread to fill the room down to `bottom`.
  void SpreadInto(Painter& target, double bottom);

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
  double Y(double y) const;
  void Reach(double bottom);

  Painter* target_ = nullptr;
  double top_, textScale_;
  double lowest_ = top_;
  double stretch_ = 1, shift_ = 0;
  // Down the page, the stretches pictures stand over, that keep their height.
  std::vector<std::pair<double, double>> pictures_;
  std::vector<Point> points_;
};

}  // namespace velmora
