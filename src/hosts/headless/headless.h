// The headless host: devices that record what the game draws, plays and asks, and keep time
// in frames, so that tests and velmora-drive can read exactly what happened.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "hosts/headless/headless_audio.h"
#include "hosts/headless/headless_painter.h"
#include "platform/ad_service.h"
#include "platform/game_art.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace velmora {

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
