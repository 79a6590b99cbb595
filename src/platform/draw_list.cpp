#include "platform/draw_list.h"

namespace velmora {

void DrawList::Clear() {
  ops_.clear();
  chars_.clear();
  points_.clear();
}

void DrawList::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                             double alpha) {
  ops_.push_back({Kind::kFillRoundRect, 0, 0, c, 0, {x, y, w, h, radius, alpha}});
}

void DrawList::StrokeRoundRect(double x, double y, double w, double h, double radius, double width,
                               Colour c, double alpha) {
  ops_.push_back({Kind::kStrokeRoundRect, 0, 0, c, 0, {x, y, w, h, radius, width, alpha}});
}

void DrawList::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  ops_.push_back({Kind::kFillCircle, 0, 0, c, 0, {cx, cy, r, alpha}});
}

void DrawList::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  const int at = static_cast<int>(points_.size() / 2);
  for (int i = 0; i < count; ++i) {
    points_.push_back(points[i].x);
    points_.push_back(points[i].y);
  }
  ops_.push_back({Kind::kFillPolygon, at, count, c, 0, {alpha}});
}

void DrawList::VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) {
  ops_.push_back({Kind::kGradient, 0, 0, top, bottom, {x, y, w, h}});
}

void DrawList::Text(int font, Colour c, double x, double y, std::string_view text) {
  const int at = static_cast<int>(chars_.size());
  chars_.append(text);
  // The font rides in the second colour's place: the first two numbers are taken.
  ops_.push_back(
      {Kind::kText, at, static_cast<int>(text.size()), c, static_cast<Colour>(font), {x, y}});
}

void DrawList::FittedText(int font, Colour c, double x, double y, std::string_view text,
                          double width) {
  const int at = static_cast<int>(chars_.size());
  chars_.append(text);
  ops_.push_back({Kind::kFittedText,
                  at,
                  static_cast<int>(text.size()),
                  c,
                  static_cast<Colour>(font),
                  {x, y, width}});
}

void DrawList::Picture(int picture, int frame, double x, double y) {
  ops_.push_back({Kind::kPicture, picture, frame, 0, 0, {x, y}});
}

void DrawList::ReplayInto(Painter& painter) const {
  painter.BeginFrame();
  std::vector<Point> polygon;
  for (const Op& op : ops_) {
    const double* v = op.v;
    switch (op.kind) {
      case Kind::kFillRoundRect:
        painter.FillRoundRect(v[0], v[1], v[2], v[3], v[4], op.c1, v[5]);
        break;
      case Kind::kStrokeRoundRect:
        painter.StrokeRoundRect(v[0], v[1], v[2], v[3], v[4], v[5], op.c1, v[6]);
        break;
      case Kind::kFillCircle:
        painter.FillCircle(v[0], v[1], v[2], op.c1, v[3]);
        break;
      case Kind::kFillPolygon:
        polygon.clear();
        for (int i = 0; i < op.b; ++i)
          polygon.push_back({points_[2 * (op.a + i)], points_[2 * (op.a + i) + 1]});
        painter.FillPolygon(polygon.data(), op.b, op.c1, v[0]);
        break;
      case Kind::kGradient:
        painter.VerticalGradient(v[0], v[1], v[2], v[3], op.c1, op.c2);
        break;
      case Kind::kText:
        painter.Text(static_cast<int>(op.c2), op.c1, v[0], v[1],
                     std::string_view(chars_).substr(op.a, op.b));
        break;
      case Kind::kFittedText:
        painter.FittedText(static_cast<int>(op.c2), op.c1, v[0], v[1],
                           std::string_view(chars_).substr(op.a, op.b), v[2]);
        break;
      case Kind::kPicture:
        painter.Picture(op.a, op.b, v[0], v[1]);
        break;
    }
  }
  painter.EndFrame();
}

bool DrawList::operator==(const DrawList& other) const {
  return ops_ == other.ops_ && chars_ == other.chars_ && points_ == other.points_;
}

}  // namespace velmora
