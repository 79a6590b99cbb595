// WebAudio: the game's synthesised sounds played through the page's Web Audio. Browsers let
// a page make sound only after the player's first tap; until then, and on a page with no
// audio at all, each sound still counts as playing for its length, so the game hears the
// same answers either way.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/game_art.h"

namespace velmora {

class WebAudio : public Audio {
 public:
  explicit WebAudio(const GameArt& art)
      : art_(art), prepared_(art.soundCount, false), playingUntil_(art.soundCount, 0) {}

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  // Synthesises a part of the next sound not yet handed to the page; false when all of them
  // are. Called while the game idles, so that the first play of a sound does not wait for
  // it; a part at a time, so that a long sound holds back no frame.
  bool PrepareNext();

 private:
  void Prepare(int sound);
  void Load(int sound, const std::vector<std::int16_t>& samples);

  const GameArt& art_;
  std::vector<bool> prepared_;
  std::vector<double> playingUntil_;  // milliseconds of the page's clock
  // The sound PrepareNext is part way through, if any.
  std::optional<SoundInProgress> making_;
};

}  // namespace velmora
