// The headless host: devices that record what the game draws, plays and asks, and keep time
// in frames, so that tests and velmora-drive can read exactly what happened.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "art/sounds.h"
#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/engine.h"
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
};

// Keeps the texts of the last frame drawn; pictures and shapes are only counted.
class HeadlessPainter : public Painter {
 public:
  void BeginFrame() override;
  void FillRoundRect(double, double, double, double, double, Colour, double) override { ++shapes; }
  void StrokeRoundRect(double, double, double, double, double, double, Colour, double) override {
    ++shapes;
  }
  void FillCircle(double, double, double, Colour, double) override { ++shapes; }
  void FillPolygon(const Point*, int, Colour, double) override { ++shapes; }
  void VerticalGradient(double, double, double, double, Colour, Colour) override { ++shapes; }
  void Text(int font, Colour c, double x, double y, std::string_view text) override;
  void Picture(int, int, double, double) override { ++pictures; }

  std::vector<DrawnText> texts;
  long shapes = 0;
  long pictures = 0;
};

// Sounds play for their length in frames of the engine's clock.
class HeadlessAudio : public Audio {
 public:
  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  const Engine* clock = nullptr;
  std::vector<std::string> events;  // "play NAME" / "stop NAME"

 private:
  std::int64_t Now() const { return clock == nullptr ? 0 : clock->now(); }
  std::array<std::int64_t, kSoundCount> until_{};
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

// All headless devices in one place, with the save store the caller chooses.
struct HeadlessDevices {
  explicit HeadlessDevices(IniStore& ini) : platform{painter, audio, random, ini, ads, host} {}
  HeadlessPainter painter;
  HeadlessAudio audio;
  ScriptedRandom random;
  ScriptedAds ads;
  HeadlessHost host;
  Platform platform;
};

}  // namespace velmora
