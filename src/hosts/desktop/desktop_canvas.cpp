#include "hosts/desktop/desktop_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// One row of cells being accumulated, with the span of cells its edges touched.
struct RowCells {
  float* cells;
  int wide;
  int* first;
  int* last;
};

// One piece of an edge that lies within a single pixel column of a row: the pixel it crosses
// gets the part of its height that lies to the right of it, every pixel further right the
// whole height. The running sum along the row then gives each pixel's covered area.
void AddPiece(const RowCells& row, double xa, double xb, double height) {
  const double middle = 0.5 * (xa + xb);
  int cell = 0;
  double right = 0;
  if (middle >= 0) {
    cell = static_cast<int>(middle);
    if (cell >= row.wide) return;
    right = middle - cell;
  }
  row.cells[cell] += static_cast<float>(height * (1 - right));
  row.cells[cell + 1] += static_cast<float>(height * right);
  *row.first = std::min(*row.first, cell);
  *row.last = std::max(*row.last, cell + 1);
}

// The part of an edge within one pixel row, from xa to xb, cut where it crosses pixel columns.
void AddRowSpan(const RowCells& row, double xa, double xb, double height) {
  if (xa == xb) {
    AddPiece(row, xa, xb, height);
    return;
  }
  const double run = xb - xa;
  double from = xa;
  if (xb > xa) {
    for (double at = std::floor(xa) + 1; at < xb; at += 1) {
      AddPiece(row, from, at, height * (at - from) / run);
      from = at;
    }
  } else {
    for (double at = std::ceil(xa) - 1; at > xb; at -= 1) {
      AddPiece(row, from, at, height * (at - from) / run);
      from = at;
    }
  }
  AddPiece(row, from, xb, height * (xb - from) / run);
}

// How many chords a circular arc needs so that none strays more than a tenth of a pixel.
int ArcSegments(double radiusPixels, double sweep) {
  constexpr double kTolerance = 0.1;
  double step = std::numbers::pi / 2;
  if (radiusPixels > kTolerance) step = 2 * std::acos(1 - kTolerance / radiusPixels);
  const int n = static_cast<int>(std::ceil(sweep / step));
  return std::clamp(n, 2, 512);
}

// Chords cut inside a curve; setting the corners a little further out gives each slice the
// area of the curve's own slice, so round shapes come out neither shrunk nor swollen.
double ChordRadius(double r, double step) {
  return r * std::sqrt(step / std::sin(step));
}

void AppendArc(std::vector<Vec>& out, double cx, double cy, double r, double from, double scale) {
  const int n = ArcSegments(r * scale, std::numbers::pi / 2);
  const double step = std::numbers::pi / 2 / n;
  const double outer = ChordRadius(r, step);
  out.push_back({cx + r * std::cos(from), cy + r * std::sin(from)});
  for (int i = 0; i < n; ++i) {
    const double angle = from + step * (i + 0.5);
    out.push_back({cx + outer * std::cos(angle), cy + outer * std::sin(angle)});
  }
  const double to = from + std::numbers::pi / 2;
  out.push_back({cx + r * std::cos(to), cy + r * std::sin(to)});
}

}  // namespace

void Canvas::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Premultiplied{});
}

void Canvas::Blend(Premultiplied& dst, const Premultiplied& src, float coverage) const {
  const float keep = 1 - src.a * coverage;
  dst.r = src.r * coverage + dst.r * keep;
  dst.g = src.g * coverage + dst.g * keep;
  dst.b = src.b * coverage + dst.b * keep;
  dst.a = src.a * coverage + dst.a * keep;
}

void Canvas::AddEdge(Vec a, Vec b, int left, int top, int cellsWide, int rows) {
  double x0 = a.x - left, y0 = a.y - top, x1 = b.x - left, y1 = b.y - top;
  if (y0 == y1) return;
  double direction = 1;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    direction = -1;
  }
  const double slope = (x1 - x0) / (y1 - y0);
  const int first = std::max(0, static_cast<int>(std::floor(y0)));
  const int last = std::min(rows, static_cast<int>(std::ceil(y1)));
  for (int row = first; row < last; ++row) {
    const double ya = std::max(y0, static_cast<double>(row));
    const double yb = std::min(y1, static_cast<double>(row + 1));
    if (yb <= ya) continue;
    const RowCells cells{&cells_[static_cast<std::size_t>(row) * (cellsWide + 1)], cellsWide,
                         &first_[row], &last_[row]};
    AddRowSpan(cells, x0 + (ya - y0) * slope, x0 + (yb - y0) * slope, (yb - ya) * direction);
  }
}

void Canvas::Fill(std::span<const Vec> points, std::span<const int> ends, Premultiplied colour) {
  if (points.empty() || colour.a <= 0) return;
  double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vec& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int left = std::max(0, static_cast<int>(std::floor(minX)));
  const int right = std::min(width_, static_cast<int>(std::ceil(maxX)));
  const int top = std::max(0, static_cast<int>(std::floor(minY)));
  const int bottom = std::min(height_, static_cast<int>(std::ceil(maxY)));
  if (right <= left || bottom <= top) return;
  const int wide = right - left;
  const int rows = bottom - top;
  // Each fill leaves the cells it touched at zero again, so only a bigger shape than any
  // before has cells to clear: a gradient of many bands is that many fills of one size.
  const std::size_t cellCount = static_cast<std::size_t>(rows) * (wide + 1);
  if (cells_.size() < cellCount) cells_.resize(cellCount, 0.0f);
  first_.assign(rows, wide + 1);
  last_.assign(rows, -1);

  int start = 0;
  for (const int end : ends) {
    for (int i = start; i < end; ++i) {
      const int next = i + 1 < end ? i + 1 : start;
      AddEdge(points[i], points[next], left, top, wide, rows);
    }
    start = end;
  }

  for (int row = 0; row < rows; ++row) {
    if (last_[row] < 0) continue;
    float* cells = &cells_[static_cast<std::size_t>(row) * (wide + 1)];
    Premultiplied* line = &pixels_[static_cast<std::size_t>(top + row) * width_ + left];
    float sum = 0;
    const int touched = std::min(wide, last_[row] + 1);
    int c = first_[row];
    for (; c < touched; ++c) {
      sum += cells[c];
      const float coverage = std::min(1.0f, std::fabs(sum));
      // An opaque colour over a whole pixel leaves exactly itself, blended or not.
      if (coverage >= 1 && colour.a >= 1)
        line[c] = colour;
      else if (coverage > 1e-4f)
        Blend(line[c], colour, coverage);
    }
    std::fill(cells + first_[row], cells + last_[row] + 1, 0.0f);
    // Past the last edge of the row the coverage no longer changes.
    const float rest = std::min(1.0f, std::fabs(sum));
    if (rest > 1e-4f)
      for (; c < wide; ++c) Blend(line[c], colour, rest);
  }
}

void Canvas::FillGradient(double x, double y, double w, double h, Premultiplied top,
                          Premultiplied bottom) {
  if (w <= 0 || h <= 0) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(x)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(x + w)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    const double cy = std::min(py + 1.0, y + h) - std::max(static_cast<double>(py), y);
    if (cy <= 0) continue;
    const float t = static_cast<float>(std::clamp((py + 0.5 - y) / h, 0.0, 1.0));
    const Premultiplied c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                          top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    for (int px = x0; px < x1; ++px) {
      const double cx = std::min(px + 1.0, x + w) - std::max(static_cast<double>(px), x);
      if (cx > 0)
        Blend(pixels_[static_cast<std::size_t>(py) * width_ + px], c, static_cast<float>(cx * cy));
    }
  }
}

long Canvas::Compose(const std::uint32_t* argb, int w, int h, int pitchPixels, int x, int y,
                     float alpha) {
  long outside = 0;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const std::uint32_t p = argb[static_cast<std::size_t>(j) * pitchPixels + i];
      const std::uint32_t a8 = p >> 24;
      if (a8 == 0) continue;
      const int px = x + i, py = y + j;
      if (px < 0 || py < 0 || px >= width_ || py >= height_) {
        ++outside;
        continue;
      }
      const float a = a8 / 255.0f * alpha;
      const Premultiplied src{((p >> 16) & 0xFF) / 255.0f * a, ((p >> 8) & 0xFF) / 255.0f * a,
                              (p & 0xFF) / 255.0f * a, a};
      Blend(pixels_[static_cast<std::size_t>(py) * width_ + px], src, 1);
    }
  }
  return outside;
}

bool Canvas::ToArgb(std::vector<std::uint32_t>& out) const {
  out.resize(pixels_.size());
  bool opaque = true;
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Premultiplied& p = pixels_[i];
    const std::uint32_t a = byte(p.a);
    if (a != 255) opaque = false;
    if (a == 0) {
      out[i] = 0;
      continue;
    }
    const float unmultiply = 1.0f / std::min(1.0f, p.a);
    out[i] = a << 24 | byte(p.r * unmultiply) << 16 | byte(p.g * unmultiply) << 8 |
             byte(p.b * unmultiply);
  }
  return opaque;
}

Premultiplied PremultipliedOf(std::uint32_t bgr, double alpha) {
  const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  return {(bgr & 0xFF) / 255.0f * a, ((bgr >> 8) & 0xFF) / 255.0f * a,
          ((bgr >> 16) & 0xFF) / 255.0f * a, a};
}

void AppendRoundRect(std::vector<Vec>& out, double x, double y, double w, double h, double radius,
                     double scale, bool clockwise) {
  const std::size_t first = out.size();
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  constexpr double kQuarter = std::numbers::pi / 2;
  if (r <= 0) {
    out.insert(out.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
  } else {
    AppendArc(out, x + w - r, y + r, r, -kQuarter, scale);
    AppendArc(out, x + w - r, y + h - r, r, 0, scale);
    AppendArc(out, x + r, y + h - r, r, kQuarter, scale);
    AppendArc(out, x + r, y + r, r, 2 * kQuarter, scale);
  }
  if (!clockwise) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

void AppendCircle(std::vector<Vec>& out, double cx, double cy, double r, double scale) {
  const int n = 4 * ArcSegments(r * scale, std::numbers::pi / 2);
  const double step = 2 * std::numbers::pi / n;
  const double outer = ChordRadius(r, step);
  for (int i = 0; i < n; ++i)
    out.push_back({cx + outer * std::cos(step * i), cy + outer * std::sin(step * i)});
}

}  // namespace velmora
