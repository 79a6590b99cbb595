// The new host's sound: a stub to fill in with the platform's sound library.
#pragma once

#include "platform/audio.h"
#include "platform/game_art.h"

namespace velmora {

// Make each of art.soundCount sounds with art.synthesise at art.sampleRate once; a sound
// counts as playing for art.sound(n).seconds even with no sound device.
class TemplateAudio : public Audio {
 public:
  explicit TemplateAudio(const GameArt& art) : art_(art) {}

  void Play(int) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }

 private:
  [[maybe_unused]] const GameArt& art_;
};

}  // namespace velmora
