// A page held upright drawn spread down its column: a short page on a tall phone would stand
// at the top with a wide bare band above the buttons. Below the top of the page's text every
// place stands `stretch` times as far from it and `shift` lower, shapes stretched with their
// places, lettering and pictures at their size: with a stretch of one or more nothing comes
// to overlap, and what stood inside a shape still does.
#pragma once

#include <vector>

#include "platform/painter.h"

namespace velmora {

class SpreadPainter : public Painter {
 public:
  // With no target it draws nothing and only notes how low the page reaches.
  SpreadPainter(Painter* target, double top, double textScale, double stretch = 1, double shift = 0)
      : target_(target), top_(top), textScale_(textScale), stretch_(stretch), shift_(shift) {}

  // The lowest point drawn, in the page's own places; `top` if nothing was drawn below it.
  double lowest() const { return lowest_; }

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
  double Y(double y) const { return y <= top_ ? y : top_ + shift_ + (y - top_) * stretch_; }
  void Reach(double bottom);

  Painter* target_;
  double top_, textScale_, stretch_, shift_;
  double lowest_ = top_;
  std::vector<Point> points_;
};

// How much to spread a page whose text runs from `top` down to `lowest` so that it fills the
// room down to `bottom`: its places at most twice as far apart, and what is still left shared
// above and under it.
struct Spread {
  double stretch = 1, shift = 0;
};
Spread SpreadToFill(double top, double lowest, double bottom);

}  // namespace velmora
