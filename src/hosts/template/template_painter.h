// The new host's painter: a stub to fill in with the platform's drawing library.
#pragma once

#include "platform/game_art.h"
#include "platform/painter.h"

namespace velmora {

// Colours are blue-green-red integers (0xBBGGRR): convert them for the platform. Text is
// centred on x with its top edge at y, in the font of that number (art.font(font) gives its
// height).
class TemplatePainter : public Painter {
 public:
  explicit TemplatePainter(const GameArt& art) : art_(art) {}

  void BeginFrame() override {}  // clear the screen: the game paints it whole
  void BeginOverlay() override {}
  void EndFrame() override {}
  void FillRoundRect(double, double, double, double, double, Colour, double) override {}
  void StrokeRoundRect(double, double, double, double, double, double, Colour, double) override {}
  void FillCircle(double, double, double, Colour, double) override {}
  void FillPolygon(const Point*, int, Colour, double) override {}
  void VerticalGradient(double, double, double, double, Colour, Colour) override {}
  void Text(int, Colour, double, double, std::string_view) override {}
  // Paint the frame with art_.paint into a kept image once, then copy it.
  void Picture(int, int, double, double) override {}
  // Show what was painted.
  void Present() {}

 private:
  [[maybe_unused]] const GameArt& art_;
};

}  // namespace velmora
