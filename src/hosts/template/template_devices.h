// The new host's devices: stubs to fill in with the platform's device library.
#pragma once

#include "platform/audio.h"
#include "platform/game_art.h"
#include "platform/painter.h"

namespace velmora {

// Colours are blue-green-red integers (0xBBGGRR): convert them for the platform. Text is
// centred on x with its top edge at y, in the font of that number
// (Game::Art().font(font) gives its height).
class TemplatePainter : public Painter {
 public:
  void BeginFrame() override {}  // clear the screen: the game paints it whole
  void BeginOverlay() override {}
  void EndFrame() override {}
  void FillRoundRect(double, double, double, double, double, Colour, double) override {}
  void StrokeRoundRect(double, double, double, double, double, double, Colour, double) override {}
  void FillCircle(double, double, double, Colour, double) override {}
  void FillPolygon(const Point*, int, Colour, double) override {}
  void VerticalGradient(double, double, double, double, Colour, Colour) override {}
  void Text(int, Colour, double, double, std::string_view) override {}
  // Paint the frame with Game::Art().paint into a kept image once, then copy it.
  void Picture(int, int, double, double) override {}
  // Show what was painted.
  void Present() {}
};

// Load each of Game::Art().soundCount sounds from Game::Art().synthesise once; a sound
// counts as playing for Game::Art().sound(n).seconds even with no sound device.
class TemplateAudio : public Audio {
 public:
  void Play(int) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }
};

}  // namespace velmora
