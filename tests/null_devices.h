// Devices that do nothing, for tests (and the fuzz target) that run the game without a
// screen, a speaker, or chance (platform/ad_service.h has NoAdService for adverts). A test that
// wants to see one kind of call derives from the null device and overrides just that call.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace velmora {

class NullPainter : public Painter {
 public:
  void FillRoundRect(double, double, double, double, double, Colour, double) override {}
  void StrokeRoundRect(double, double, double, double, double, double, Colour, double) override {}
  void FillCircle(double, double, double, Colour, double) override {}
  void FillPolygon(const Point*, int, Colour, double) override {}
  void VerticalGradient(double, double, double, double, Colour, Colour) override {}
  void Text(int, Colour, double, double, std::string_view) override {}
  void Picture(int, int, double, double) override {}
};

class NullAudio : public Audio {
 public:
  void Play(int) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }
};

// Every draw gives the lowest value it may.
class NullRandom : public Random {
 public:
  void SeedForRun() override {}
  int Uniform(int lo, int) override { return lo; }
};

class NullHost : public Host {
 public:
  void Quit() override {}
};

}  // namespace velmora
