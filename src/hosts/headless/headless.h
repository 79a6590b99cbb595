// The headless host: devices that record what the game draws, plays and asks, and keep time
// in frames, so that tests and velmora-drive can read exactly what happened.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_art.h"
#include "platform/host.h"
#include "platform/painter.h"
#include "platform/platform.h"
#include "platform/random.h"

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

// Sounds play for their length in frames of the engine's clock.
class HeadlessAudio : public Audio {
 public:
  explicit HeadlessAudio(const GameArt& art) : art_(art), until_(art.soundCount, 0) {}

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  const Engine* clock = nullptr;
  std::vector<std::string> events;  // "play NAME" / "stop NAME"

 private:
  std::int64_t Now() const { return clock == nullptr ? 0 : clock->now(); }
  const GameArt& art_;
  std::vector<std::int64_t> until_;
};

// A fixed seed stands in for the run-to-run source, so runs repeat; queued cards come first.
class ScriptedRandom : public SystemRandom {
 public:
  void SeedForRun() override { Seed(seed); }
  int Card() override;

  std::uint64_t seed = 20261223;
  std::deque<int> queued;
};

class ScriptedAds : public AdService {
 public:
  void Initialise() override { calls.push_back("Initialise"); }
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  bool IsInterstitialLoaded() override;
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }

  bool ready = false;
  std::vector<std::string> calls;
};

class HeadlessHost : public Host {
 public:
  void Quit() override { quit = true; }
  bool quit = false;
};

// All headless devices in one place, with the save store the caller chooses, sounding the
// game's art.
struct HeadlessDevices {
  HeadlessDevices(IniStore& ini, const GameArt& art)
      : audio(art), platform{painter, audio, random, ini, ads, host} {}
  HeadlessPainter painter;
  HeadlessAudio audio;
  ScriptedRandom random;
  ScriptedAds ads;
  HeadlessHost host;
  Platform platform;
};

}  // namespace velmora
