/*
 * Draws a page in two passes through one painter. Until SpreadInto is called there is no target,
 * and the drawing calls only note the lowest point reached and the heights pictures cover.
 * SpreadInto turns these into a stretch and a shift, and from then on Y maps each height before
 * the call goes on to the target. The page must draw the same things both times, or the noted
 * pictures no longer match.
 */
#include "screens/page_spread.h"

#include <algorithm>

#include "art/fonts.h"
#include "art/pictures.h"

namespace velmora {

namespace {

// Farther apart than this a page's lines no longer read as one text.
constexpr double kMostStretch = 2;

}  // namespace

void SpreadPainter::SpreadInto(Painter& target, double bottom) {
  target_ = &target;
  // The pictures' stretches, joined where they overlap.
  std::sort(pictures_.begin(), pictures_.end());
  // Joining matters because Y adds up the parts of the pictures above a place, and an overlap
  // would count twice.
  std::vector<std::pair<double, double>> joined;
  for (const auto& [from, to] : pictures_) {
    if (!joined.empty() && from <= joined.back().second) {
      joined.back().second = std::max(joined.back().second, to);
    } else {
      joined.push_back({from, to});
    }
  }
  pictures_ = joined;
  double rigid = 0;
  for (const auto& [from, to] : pictures_) rigid += to - from;
  const double extent = lowest_ - top_, room = bottom - top_;
  // Either nothing can stretch, which would divide by zero below, or there is no room to gain:
  // stretch 1 and shift 0 then leave each place where it was.
  if (extent <= rigid || room <= extent) return;
  // With 500 of extent, 100 of it pictures, and 1000 of room, 900 / 400 = 2.25 is capped to 2, and
  // the 100 left over gives a shift of 50.
  stretch_ = std::min(kMostStretch, (room - rigid) / (extent - rigid));
  shift_ = (room - rigid - (extent - rigid) * stretch_) / 2;
}

double SpreadPainter::Y(double y) const {
  if (y <= top_) return y;
  double rigid = 0;
  // A place 50 down a picture counts 50 as rigid, so it keeps that distance from the picture's
  // top.
  for (const auto& [from, to] : pictures_) rigid += std::clamp(y, from, to) - from;
  return top_ + shift_ + rigid + (y - top_ - rigid) * stretch_;
}

void SpreadPainter::Reach(double bottom) {
  if (target_ == nullptr) lowest_ = std::max(lowest_, bottom);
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
  const double bottom = y + Pic(static_cast<PictureId>(picture)).height;
  Reach(bottom);
  // Cut off at the top line, above which Y moves nothing.
  if (target_ == nullptr && bottom > top_) pictures_.push_back({std::max(y, top_), bottom});
  if (target_ != nullptr) target_->Picture(picture, frame, x, Y(y));
}

}  // namespace velmora
