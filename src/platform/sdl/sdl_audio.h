// SdlAudio: the game's synthesised sounds played through SDL2_mixer. Without a sound device
// the game plays in silence: nothing fails, and each sound still counts as playing for its
// length, so the game hears the same answers either way.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/game_art.h"

struct Mix_Chunk;

namespace velmora {

class SdlAudio : public Audio {
 public:
  // Opens the default sound device and loads every sound of `art` into it; never fails.
  explicit SdlAudio(const GameArt& art = TheGameArt());
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  // True when there is no device and the sounds are only timed.
  bool silent() const { return !open_; }

 private:
  bool open_ = false;
  bool subsystem_ = false;
  // Each sound has a mixer channel of its own, so starting it again restarts it instead of
  // piling a second copy on top.
  const GameArt& art_;
  std::vector<Mix_Chunk*> chunks_;
  std::vector<std::uint64_t> silentUntil_;  // SDL ticks, milliseconds
};

}  // namespace velmora
