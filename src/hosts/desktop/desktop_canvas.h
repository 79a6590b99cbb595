// A pixel buffer that shapes are rasterised into with exact-area antialiasing. The SDL painter
// paints each picture frame into one before turning it into a texture, so the art is drawn at
// full quality once and copied afterwards.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// A colour with its alpha already multiplied in, components 0..1.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Vec {
  double x, y;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) { Reset(width, height); }

  // Resizes the canvas and makes it fully transparent.
  void Reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  const Premultiplied& At(int x, int y) const { return pixels_[y * width_ + x]; }

  // Fills the inside of closed contours (non-zero winding): contour i runs from the end of
  // contour i - 1 up to ends[i]. Coverage is the exact area of each pixel inside the shape.
  void Fill(std::span<const Vec> points, std::span<const int> ends, Premultiplied colour);
  // An axis-aligned rectangle whose colour runs from `top` at its top edge to `bottom`.
  void FillGradient(double x, double y, double w, double h, Premultiplied top,
                    Premultiplied bottom);
  // Composes straight-alpha ARGB8888 pixels (a text run) with the top-left at (x, y), faded by
  // `alpha`. Returns how many visible pixels fell outside the canvas.
  long Compose(const std::uint32_t* argb, int w, int h, int pitchPixels, int x, int y,
               float alpha = 1);

  // Straight-alpha ARGB8888 pixels, row after row; true when every pixel is opaque.
  bool ToArgb(std::vector<std::uint32_t>& out) const;

 private:
  void AddEdge(Vec a, Vec b, int left, int top, int cellsWide, int rows);
  void Blend(Premultiplied& dst, const Premultiplied& src, float coverage) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Premultiplied> pixels_;
  // Signed area and cover, one row of cells per pixel row; all zero between fills.
  std::vector<float> cells_;
  std::vector<int> first_;  // per row, the first and last cell an edge touched
  std::vector<int> last_;
};

// A colour as premultiplied components: 0xBBGGRR and an opacity.
Premultiplied PremultipliedOf(std::uint32_t bgr, double alpha);

// Outlines as point lists, flattened finely enough that no chord strays more than a tenth of
// a pixel from the curve at the given scale (output pixels per unit).
void AppendRoundRect(std::vector<Vec>& out, double x, double y, double w, double h, double radius,
                     double scale, bool clockwise = true);
void AppendCircle(std::vector<Vec>& out, double cx, double cy, double r, double scale);

}  // namespace velmora
