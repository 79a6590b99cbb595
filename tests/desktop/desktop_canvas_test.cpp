// The canvas the desktop paints pictures into: each pixel gets the exact area of it that a
// shape covers, holes stay open, overlaps do not count twice, shapes may hang off the edges,
// and colours mix as premultiplied alpha.
#include "hosts/desktop/desktop_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

const Premultiplied kOpaqueWhite{1, 1, 1, 1};

void FillRect(Canvas& c, double x, double y, double w, double h, Premultiplied colour) {
  const std::vector<Vec> points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const std::vector<int> ends = {4};
  c.Fill(points, ends, colour);
}

double TotalAlpha(const Canvas& c) {
  double sum = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) sum += c.At(x, y).a;
  return sum;
}

struct PixelCase {
  const char* what;
  double x, y, w, h;  // the rectangle
  int px, py;         // a pixel
  float coverage;     // the part of it inside
};

TEST(Canvas, RectanglesCoverTheExactAreaOfEachPixel) {
  const PixelCase cases[] = {
      {"corner, part in each way", 1.25, 0.5, 2.5, 1.5, 1, 0, 0.75f * 0.5f},
      {"inside", 1.25, 0.5, 2.5, 1.5, 2, 1, 1},
      {"right edge", 1.25, 0.5, 2.5, 1.5, 3, 1, 0.75f},
      {"outside", 1.25, 0.5, 2.5, 1.5, 0, 0, 0},
      {"thinner than a pixel", 2.4, 0, 0.2, 4, 2, 1, 0.2f},
      {"hanging off the left", -5, 0, 7.5, 4, 0, 2, 1},
      {"hanging off the left, its edge", -5, 0, 7.5, 4, 2, 2, 0.5f},
      {"hanging off the top and right", 6.5, -3, 10, 4, 7, 0, 1},
      {"hanging off the top and right, its edge", 6.5, -3, 10, 4, 6, 0, 0.5f},
  };
  for (const PixelCase& c : cases) {
    Canvas canvas(8, 4);
    FillRect(canvas, c.x, c.y, c.w, c.h, kOpaqueWhite);
    EXPECT_NEAR(canvas.At(c.px, c.py).a, c.coverage, 1e-5) << c.what;
  }
}

TEST(Canvas, SlantedAndRoundShapesCoverTheirArea) {
  Canvas canvas(64, 64);
  // A thin slanted triangle crosses many pixel columns in every row.
  const std::vector<Vec> triangle = {{1.3, 2.7}, {60.2, 20.1}, {9.9, 61.4}};
  const std::vector<int> three = {3};
  canvas.Fill(triangle, three, kOpaqueWhite);
  const double area = std::fabs((60.2 - 1.3) * (61.4 - 2.7) - (9.9 - 1.3) * (20.1 - 2.7)) / 2;
  EXPECT_NEAR(TotalAlpha(canvas), area, 1e-3 * area);

  Canvas round(64, 64);
  std::vector<Vec> circle;
  AppendCircle(circle, 31.7, 32.2, 25, 1);
  const std::vector<int> ends = {static_cast<int>(circle.size())};
  round.Fill(circle, ends, kOpaqueWhite);
  EXPECT_NEAR(TotalAlpha(round), std::numbers::pi * 25 * 25, 2e-3 * std::numbers::pi * 625);
}

TEST(Canvas, HolesStayOpenAndOverlapsCountOnce) {
  // A frame: the outer square one way round, the inner the other.
  Canvas frame(10, 10);
  std::vector<Vec> points;
  AppendRoundRect(points, 1, 1, 8, 8, 0, 1, true);
  AppendRoundRect(points, 3, 3, 4, 4, 0, 1, false);
  const std::vector<int> ends = {4, 8};
  frame.Fill(points, ends, kOpaqueWhite);
  EXPECT_FLOAT_EQ(frame.At(2, 5).a, 1);
  EXPECT_FLOAT_EQ(frame.At(5, 5).a, 0);

  // Two squares the same way round, overlapping: the shared part is covered once.
  Canvas both(10, 10);
  const std::vector<Vec> squares = {{0, 0}, {6, 0},  {6, 6},   {0, 6},
                                    {4, 4}, {10, 4}, {10, 10}, {4, 10}};
  both.Fill(squares, ends, Premultiplied{0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(both.At(5, 5).a, 0.5f);
  EXPECT_FLOAT_EQ(both.At(1, 1).a, 0.5f);
}

TEST(Canvas, ColoursMixAsPremultipliedAlpha) {
  Canvas canvas(2, 2);
  FillRect(canvas, 0, 0, 2, 2, PremultipliedOf(0xFF0000, 1));    // blue, as 0xBBGGRR
  FillRect(canvas, 0, 0, 2, 2, PremultipliedOf(0x0000FF, 0.5));  // half red over it
  const Premultiplied p = canvas.At(0, 0);
  EXPECT_NEAR(p.r, 0.5, 1e-6);
  EXPECT_NEAR(p.g, 0, 1e-6);
  EXPECT_NEAR(p.b, 0.5, 1e-6);
  EXPECT_NEAR(p.a, 1, 1e-6);

  // Half red over nothing comes out as pure red at half opacity, and is not opaque.
  Canvas alone(1, 1);
  FillRect(alone, 0, 0, 1, 1, PremultipliedOf(0x0000FF, 0.5));
  std::vector<std::uint32_t> argb;
  EXPECT_FALSE(alone.ToArgb(argb));
  EXPECT_EQ(argb[0], 0x80FF0000u);
  std::vector<std::uint32_t> solid;
  EXPECT_TRUE(canvas.ToArgb(solid));
}

TEST(Canvas, GradientsRunTopToBottomWithSoftEdges) {
  Canvas canvas(4, 12);
  canvas.FillGradient(0, 1.5, 4, 10, PremultipliedOf(0x000000, 1), PremultipliedOf(0xFFFFFF, 1));
  EXPECT_NEAR(canvas.At(1, 1).a, 0.5, 1e-6);  // half the top row is inside
  EXPECT_NEAR(canvas.At(1, 2).r, 0.1, 1e-6);  // a tenth of the way down
  EXPECT_NEAR(canvas.At(1, 10).r, 0.9, 1e-6);
  EXPECT_NEAR(canvas.At(1, 11).a, 0.5, 1e-6);
}

TEST(Canvas, ComposedLetteringCountsWhatFallsOutside) {
  Canvas canvas(4, 4);
  // A 3 x 2 run: opaque white, then half-transparent red, then a transparent pixel.
  const std::uint32_t run[6] = {0xFFFFFFFF, 0x80FF0000, 0x00000000,
                                0xFFFFFFFF, 0x80FF0000, 0x00000000};
  EXPECT_EQ(canvas.Compose(run, 3, 2, 3, 2, 3), 2);  // the second row lies below the canvas
  EXPECT_FLOAT_EQ(canvas.At(2, 3).a, 1);
  EXPECT_NEAR(canvas.At(3, 3).r, 128 / 255.0, 1e-6);
  EXPECT_EQ(canvas.Compose(run, 3, 2, 3, -1, -1), 3);  // only one visible pixel lands inside
}

}  // namespace
}  // namespace velmora
