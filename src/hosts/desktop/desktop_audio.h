// SdlAudio: the game's synthesised sounds played on SDL's audio device. Without a sound device
// the game plays in silence: nothing fails, and each sound still counts as playing for its
// length, so the game hears the same answers either way.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <vector>

#include "platform/audio.h"
#include "platform/game_art.h"

namespace velmora {

class SdlAudio : public Audio {
 public:
  // Opens nothing yet: the host opens the device once its first frame is shown.
  explicit SdlAudio(const GameArt& art);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default sound device and starts making every sound of `art` beside the game;
  // never fails, and does nothing the second time. The first sound asked for opens it too.
  void Open();

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  // True when there is no device and the sounds are only timed.
  bool silent() const { return device_ == 0; }

 private:
  using Samples = std::vector<std::vector<std::int16_t>>;
  // Waits, the first time, for the sounds being made; until then no voice plays.
  void Ready();
  // The device's callback: every sound playing, added up.
  static void Mix(void* self, Uint8* stream, int bytes);

  const GameArt& art_;
  bool opened_ = false;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::future<Samples> making_;
  // Each sound plays as one voice, so starting it again restarts it instead of piling a
  // second copy on top. A voice at the end of its samples is silent; the callback reads them
  // under the device's lock.
  Samples samples_;
  std::vector<std::size_t> at_;
  std::vector<std::uint64_t> silentUntil_;  // SDL ticks, milliseconds
};

}  // namespace velmora
