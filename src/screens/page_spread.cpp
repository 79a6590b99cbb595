#include "screens/page_spread.h"

#include <algorithm>

#include "art/fonts.h"
#include "art/pictures.h"

namespace velmora {

namespace {

// Farther apart than this a page's lines no longer read as one text.
constexpr double kMostStretch = 2;

}  // namespace

void SpreadPainter::Reach(double bottom) {
  lowest_ = std::max(lowest_, bottom);
}

void SpreadPainter::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                                  double alpha) {
  Reach(y + h);
  if (target_ != nullptr) target_->FillRoundRect(x, Y(y), w, Y(y + h) - Y(y), radius, c, alpha);
}

void SpreadPainter::StrokeRoundRect(double x, double y, double w, double h, double radius,
                                    double width, Colour c, double alpha) {
  Reach(y + h);
  if (target_ != nullptr)
    target_->StrokeRoundRect(x, Y(y), w, Y(y + h) - Y(y), radius, width, c, alpha);
}

void SpreadPainter::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  Reach(cy + r);
  if (target_ != nullptr) target_->FillCircle(cx, Y(cy), r, c, alpha);
}

void SpreadPainter::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  points_.assign(points, points + std::max(0, count));
  for (Point& p : points_) {
    Reach(p.y);
    p.y = Y(p.y);
  }
  if (target_ != nullptr) target_->FillPolygon(points_.data(), count, c, alpha);
}

void SpreadPainter::VerticalGradient(double x, double y, double w, double h, Colour top,
                                     Colour bottom) {
  Reach(y + h);
  if (target_ != nullptr) target_->VerticalGradient(x, Y(y), w, Y(y + h) - Y(y), top, bottom);
}

void SpreadPainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  Reach(y + FontDetails(font).pixels * textScale_);
  if (target_ != nullptr) target_->Text(font, c, x, Y(y), text);
}

void SpreadPainter::FittedText(int font, Colour c, double x, double y, std::string_view text,
                               double width) {
  Reach(y + FontDetails(font).pixels * textScale_);
  if (target_ != nullptr) target_->FittedText(font, c, x, Y(y), text, width);
}

void SpreadPainter::Picture(int picture, int frame, double x, double y) {
  Reach(y + Pic(static_cast<PictureId>(picture)).height);
  if (target_ != nullptr) target_->Picture(picture, frame, x, Y(y));
}

Spread SpreadToFill(double top, double lowest, double bottom) {
  const double extent = lowest - top, room = bottom - top;
  if (extent <= 0 || room <= extent) return {};
  const double stretch = std::min(kMostStretch, room / extent);
  return {stretch, (room - extent * stretch) / 2};
}

}  // namespace velmora
