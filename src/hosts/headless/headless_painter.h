// HeadlessPainter: the headless host's painter, which records what the game draws so that
// tests and velmora-drive can read it: the texts of the last frame, and every frame painted
// whole when asked.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/painter.h"

namespace velmora {

struct DrawnText {
  double x;
  double y;
  int font;
  Colour colour;
  std::string text;
  double fit = 0;  // the width a fitted read-out is shrunk into; 0 for any other text
};

// One frame as painted, every primitive with all its numbers, for tests that compare frames.
struct PaintedFrame {
  std::int64_t frame;  // the engine's frame number
  std::string primitives;
};

// Keeps the texts of the last frame painted; pictures and shapes are only counted, unless a
// log is set, which gets every frame painted whole.
class HeadlessPainter : public Painter {
 public:
  void BeginFrame() override;
  void EndFrame() override;
  void FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                     double alpha) override;
  void StrokeRoundRect(double x, double y, double w, double h, double radius, double width,
                       Colour c, double alpha) override;
  void FillCircle(double cx, double cy, double r, Colour c, double alpha) override;
  void FillPolygon(const Point* points, int count, Colour c, double alpha) override;
  void VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) override;
  void Text(int font, Colour c, double x, double y, std::string_view text) override;
  void FittedText(int font, Colour c, double x, double y, std::string_view text,
                  double width) override;
  void Picture(int picture, int frame, double x, double y) override;

  std::vector<DrawnText> texts;
  long shapes = 0;
  long pictures = 0;
  // Frames painted in all.
  long painted = 0;
  const Engine* clock = nullptr;
  std::vector<PaintedFrame>* log = nullptr;

 private:
  void Note(const char* kind, std::initializer_list<double> numbers);
  std::string current_;
};

}  // namespace velmora
