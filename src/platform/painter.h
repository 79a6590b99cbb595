// Painter: the few drawing primitives the game's art is made of, plus text.
// Colours are blue-green-red integers (0xBBGGRR); hosts convert them.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

using Colour = std::uint32_t;

class DrawList;

inline constexpr Colour kGreen = 65280;
inline constexpr Colour kRed = 255;
inline constexpr Colour kYellow = 65535;
inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kAzure = 16744448;
inline constexpr Colour kOrange = 4235519;
inline constexpr Colour kBlack = 0;

struct Point {
  double x;
  double y;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // Paints a whole frame, drawn as `after`, over a screen that shows the frame drawn as
  // `before` (null when it shows anything else). A painter that can repaint only what
  // changed does; the others paint the whole of `after`.
  virtual void PaintChange(const DrawList* before, const DrawList& after);

  virtual void BeginFrame() {}
  // Drawing over the frame already painted (an advert above the game), until EndFrame.
  virtual void BeginOverlay() {}
  virtual void EndFrame() {}

  // Shapes. `alpha` is opacity 0..1.
  virtual void FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                             double alpha = 1) = 0;
  virtual void StrokeRoundRect(double x, double y, double w, double h, double radius, double width,
                               Colour c, double alpha = 1) = 0;
  virtual void FillCircle(double cx, double cy, double r, Colour c, double alpha = 1) = 0;
  virtual void FillPolygon(const Point* points, int count, Colour c, double alpha = 1) = 0;
  virtual void VerticalGradient(double x, double y, double w, double h, Colour top,
                                Colour bottom) = 0;

  // Text in one of four numbered fonts, centred on x with its top edge at y.
  virtual void Text(int font, Colour c, double x, double y, std::string_view text) = 0;
  // The same text, shrunk as a whole about the middle of its capitals if it would run wider
  // than `width`: a read-out that must stay inside its panel whatever figure it shows. A
  // painter that cannot measure text draws it as it is.
  virtual void FittedText(int font, Colour c, double x, double y, std::string_view text,
                          double width) {
    (void)width;
    Text(font, c, x, y, text);
  }

  // One frame of a game picture with its top-left corner at (x, y). Hosts that can cache
  // pictures do; the others paint it from primitives every time.
  virtual void Picture(int picture, int frame, double x, double y) = 0;
};

}  // namespace velmora
