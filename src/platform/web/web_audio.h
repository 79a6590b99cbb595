// WebAudio: the game's synthesised sounds played through the page's Web Audio. Browsers let
// a page make sound only after the player's first tap; until then, and on a page with no
// audio at all, each sound still counts as playing for its length, so the game hears the
// same answers either way.
#pragma once

#include <array>

#include "art/sounds.h"
#include "platform/audio.h"

namespace velmora {

class WebAudio : public Audio {
 public:
  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  // Synthesises the next sound not yet handed to the page; false when all of them are.
  // Called while the game idles, so that the first play of a sound does not wait for it.
  bool PrepareNext();

 private:
  void Prepare(int sound);

  std::array<bool, kSoundCount> prepared_{};
  std::array<double, kSoundCount> playingUntil_{};  // milliseconds of the page's clock
};

}  // namespace velmora
