#include "platform/draw_list.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/game_art.h"

namespace velmora {

// The ops hold offsets into both stores, so all three are emptied together.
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
  // The stroke width comes before alpha, so v[5] is the width here but the alpha in a filled
  // rectangle.
  ops_.push_back({Kind::kStrokeRoundRect, 0, 0, c, 0, {x, y, w, h, radius, width, alpha}});
}

void DrawList::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  ops_.push_back({Kind::kFillCircle, 0, 0, c, 0, {cx, cy, r, alpha}});
}

void DrawList::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  // The start counts points, not numbers: with 6 numbers stored, the next polygon starts at point
  // 3.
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
  // An offset is kept rather than a pointer, because a later append may move the characters.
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
  // Here the two integers are the picture and its frame, not a place in a store.
  ops_.push_back({Kind::kPicture, picture, frame, 0, 0, {x, y}});
}

void DrawList::ReplayInto(Painter& painter) const {
  painter.BeginFrame();
  for (const Op& op : ops_) Replay(painter, op);
  painter.EndFrame();
}

void DrawList::Replay(Painter& painter, const Op& op) const {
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
      // The store holds plain numbers but the painter takes Points, so they are rebuilt in a
      // buffer that is reused from one polygon to the next.
      polygon_.clear();
      for (int i = 0; i < op.b; ++i)
        polygon_.push_back({points_[2 * (op.a + i)], points_[2 * (op.a + i) + 1]});
      painter.FillPolygon(polygon_.data(), op.b, op.c1, v[0]);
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

// Stricter than SameAs on each op: the store offsets must match too, as they do when the same
// calls are recorded from empty.
bool DrawList::operator==(const DrawList& other) const {
  return ops_ == other.ops_ && chars_ == other.chars_ && points_ == other.points_;
}

namespace {

// Boxes that touch become one, so that a few boxes cover what changed.
void Merge(std::vector<Box>& areas) {
  // The search starts again after each merge, because the grown box may now reach one it missed.
  // With spans 0..10, 20..30 and 8..22, the first and third give 0..22, and the next pass joins
  // that with 20..30.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
        const Box& a = areas[i];
        const Box& b = areas[j];
        if (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom) {
          areas[i] = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom)};
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
}

}  // namespace

bool DrawList::SameAs(std::size_t i, const DrawList& other, std::size_t j) const {
  const Op& a = ops_[i];
  const Op& b = other.ops_[j];
  if (a.kind != b.kind || a.b != b.b || a.c1 != b.c1 || a.c2 != b.c2 ||
      !std::equal(a.v, a.v + 7, b.v))
    return false;
  // Texts and polygons by what they hold, wherever the stores keep it.
  switch (a.kind) {
    case Kind::kText:
    case Kind::kFittedText:
      return std::string_view(chars_).substr(a.a, a.b) ==
             std::string_view(other.chars_).substr(b.a, b.b);
    case Kind::kFillPolygon:
      return std::equal(points_.begin() + 2 * a.a, points_.begin() + 2 * (a.a + a.b),
                        other.points_.begin() + 2 * b.a);
    default:
      return a.a == b.a;
  }
}

// Gives the box an op may paint in, with a pixel to spare on each side. It must err on the large
// side, since ReplayOver skips an op whose box misses the changed areas. kFar stands for no limit,
// yet is small enough that widths and sums of such boxes stay finite.
Box DrawList::Extent(const Op& op, const GameArt& art) const {
  constexpr double kSpare = 1;
  constexpr double kFar = std::numeric_limits<double>::max() / 4;
  const double* v = op.v;
  Box box;
  switch (op.kind) {
    case Kind::kFillRoundRect:
    case Kind::kGradient:
      box = {v[0], v[1], v[0] + v[2], v[1] + v[3]};
      break;
    case Kind::kStrokeRoundRect:
      // Half the line's width lies outside the rectangle's edge.
      box = {v[0] - v[5] / 2, v[1] - v[5] / 2, v[0] + v[2] + v[5] / 2, v[1] + v[3] + v[5] / 2};
      break;
    case Kind::kFillCircle:
      box = {v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2]};
      break;
    case Kind::kFillPolygon: {
      // Starts inside out, so that the first point sets all four sides.
      box = {kFar, kFar, -kFar, -kFar};
      for (int i = 0; i < op.b; ++i) {
        const double x = points_[2 * (op.a + i)], y = points_[2 * (op.a + i) + 1];
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
      break;
    }
    case Kind::kText:
    case Kind::kFittedText: {
      // The width of a text is the host's to measure: the whole row, unless it is fitted to
      // a width. Marks above the capitals and tails below the line stay within the band.
      const double pixels =
          art.IsFont(static_cast<int>(op.c2)) ? art.font(static_cast<int>(op.c2)).pixels : kFar / 4;
      // A width of zero or less counts as not fitted, so the box spans the whole row.
      const bool fitted = op.kind == Kind::kFittedText && v[2] > 0;
      // For 20-pixel lettering at y 100 the band runs from 90 to 130, before the spare pixel.
      box = {fitted ? v[0] - v[2] / 2 : -kFar, v[1] - pixels / 2, fitted ? v[0] + v[2] / 2 : kFar,
             v[1] + pixels * 1.5};
      break;
    }
    case Kind::kPicture: {
      // A picture the art doesn't know has no size to go by, so it counts as covering everything.
      if (!art.IsPicture(op.a)) return {-kFar, -kFar, kFar, kFar};
      const PictureInfo& info = art.picture(op.a);
      box = {v[0], v[1], v[0] + info.width, v[1] + info.height};
      break;
    }
  }
  return {box.left - kSpare, box.top - kSpare, box.right + kSpare, box.bottom + kSpare};
}

bool DrawList::ChangedAreas(const DrawList& before, const GameArt& art,
                            std::vector<Box>& areas) const {
  // Past this many primitives drawn more, fewer or otherwise, the frame is new.
  constexpr int kMostEdits = 96;
  areas.clear();
  // The shortest way from `before` to this frame in primitives taken out and put in, found
  // greedily one edit more each round: reach_[k] is how far along `before` the furthest path
  // on diagonal k (`before`'s place minus this frame's) has come; its values before each
  // round are kept to trace the way back. A pixel no unmatched primitive reaches sees the
  // matched ones, the same in the same order, in both frames.
  const int n = static_cast<int>(before.ops_.size());
  const int m = static_cast<int>(ops_.size());
  const int most = std::min(kMostEdits, n + m);
  const int width = 2 * most + 3;
  const int middle = most + 1;
  reach_.assign(static_cast<std::size_t>(width), 0);
  reaches_.clear();
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    reaches_.insert(reaches_.end(), reach_.begin(), reach_.end());
    for (int k = -d; k <= d; k += 2) {
      int* at = &reach_[static_cast<std::size_t>(middle + k)];
      int x = (k == -d || (k != d && at[-1] < at[1])) ? at[1] : at[-1] + 1;
      int y = x - k;
      while (x < n && y < m &&
             SameAs(static_cast<std::size_t>(y), before, static_cast<std::size_t>(x))) {
        ++x;
        ++y;
      }
      *at = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) {
    // Too many to match one by one: frames of one length are then compared place by place.
    if (n != m) return false;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
      if (SameAs(i, before, i)) continue;
      areas.push_back(Extent(ops_[i], art));
      areas.push_back(before.Extent(before.ops_[i], art));
    }
    Merge(areas);
    return true;
  }
  // Back along the way found, each step a primitive taken out of `before` or put in.
  for (int d = edits, x = n, y = m; d > 0; --d) {
    const int* at = &reaches_[static_cast<std::size_t>(d * width + middle + (x - y))];
    const int k = x - y;
    const bool putIn = k == -d || (k != d && at[-1] < at[1]);
    const int fromX = putIn ? at[1] : at[-1];
    const int fromY = fromX - (putIn ? k + 1 : k - 1);
    if (putIn)
      areas.push_back(Extent(ops_[static_cast<std::size_t>(fromY)], art));
    else
      areas.push_back(before.Extent(before.ops_[static_cast<std::size_t>(fromX)], art));
    x = fromX;
    y = fromY;
  }
  Merge(areas);
  return true;
}

void DrawList::WholeShapesIn(std::vector<Box>& areas, const GameArt& art, double near) const {
  const auto within = [](const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  // Whether an area's edge at `at` runs through the rectangle from `low` to `high` within
  // `near` of either end.
  const auto close = [near](double at, double low, double high) {
    return at > low && at < high && (at - low < near || high - at < near);
  };
  for (bool widened = true; widened;) {
    widened = false;
    for (const Op& op : ops_) {
      const bool rectangle =
          op.kind == Kind::kGradient || (op.kind == Kind::kFillRoundRect && !(op.v[4] > 0));
      const bool curved = op.kind == Kind::kStrokeRoundRect || op.kind == Kind::kFillCircle ||
                          op.kind == Kind::kFillPolygon || op.kind == Kind::kFillRoundRect;
      if (!rectangle && !curved) continue;
      const Box extent = Extent(op, art);
      for (Box& area : areas) {
        if (!extent.Overlaps(area) || within(extent, area)) continue;
        if (rectangle && !close(area.left, extent.left, extent.right) &&
            !close(area.right, extent.left, extent.right) &&
            !close(area.top, extent.top, extent.bottom) &&
            !close(area.bottom, extent.top, extent.bottom))
          continue;
        area = {std::min(area.left, extent.left), std::min(area.top, extent.top),
                std::max(area.right, extent.right), std::max(area.bottom, extent.bottom)};
        widened = true;
      }
    }
    if (widened) Merge(areas);
  }
}

// Replays in recorded order, including unchanged ops that overlap an area, so the layering holds.
// Ops are painted whole: nothing is clipped to the areas here, and BeginFrame and EndFrame are not
// called, unlike in ReplayInto.
void DrawList::ReplayOver(Painter& painter, const std::vector<Box>& areas,
                          const GameArt& art) const {
  for (const Op& op : ops_) {
    const Box extent = Extent(op, art);
    for (const Box& area : areas)
      if (extent.Overlaps(area)) {
        // One overlap is enough; painting an op again for a second area would darken translucent
        // fills.
        Replay(painter, op);
        break;
      }
  }
}

// The default ignores the earlier list and repaints the full frame.
void Painter::PaintChange(const DrawList* before, const DrawList& after) {
  (void)before;
  after.ReplayInto(*this);
}

}  // namespace velmora
