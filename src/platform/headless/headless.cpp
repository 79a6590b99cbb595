/*
 * Turns the game's device calls into lists, counts and end frames that a test can read back. A
 * sound is kept as the frame it ends on, so nothing has to tick between Play and IsPlaying.
 */
#include "platform/headless/headless.h"

namespace velmora {

void HeadlessPainter::BeginFrame() {
  texts.clear();
  shapes = 0;
  pictures = 0;
}

void HeadlessPainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  texts.push_back({x, y, font, c, std::string(text)});
}

void HeadlessAudio::Play(int sound) {
  until_[sound] = Now() + Frames(SoundDetails(sound).seconds);
  events.push_back("play " + std::string(SoundDetails(sound).name));
}

void HeadlessAudio::Stop(int sound) {
  until_[sound] = 0;
  events.push_back("stop " + std::string(SoundDetails(sound).name));
}

// A 30-frame sound started at frame 100 plays through frame 129; at 130 it has ended.
bool HeadlessAudio::IsPlaying(int sound) const {
  return Now() < until_[sound];
}

int ScriptedRandom::Card() {
  if (!queued.empty()) {
    const int card = queued.front();
    queued.pop_front();
    return card;
  }
  return SystemRandom::Card();
}

bool ScriptedAds::IsInterstitialLoaded() {
  calls.push_back(ready ? "IsInterstitialLoaded yes" : "IsInterstitialLoaded no");
  return ready;
}

}  // namespace velmora
