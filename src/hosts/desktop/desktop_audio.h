// SdlAudio: the game's synthesised sounds played on SDL's audio device. Without a sound device
// the game plays in silence: nothing fails, and each sound still counts as playing for its
// length, so the game hears the same answers either way. The device is open only while the
// game makes sounds: an open one keeps SDL's audio thread, and the sound server behind it,
// mixing silence about ninety times a second on a screen that stands still.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <thread>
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

  // Reaches the sound system and starts making every sound of `art` beside the game; never
  // fails, and does nothing the second time. The first sound asked for does it too. The device
  // itself opens when a sound plays.
  void Open();

  // Closes the device once every sound has ended and none has played for kQuietBeforeRest
  // milliseconds, as of `nowMs` (SDL ticks); the next sound opens it again. A device opened
  // for a sound asks for its first samples at once, where one kept open would have asked at
  // its next buffer, up to 12 ms on: the sound is no later for the rest, but for the opening
  // itself. The host calls it when it is about to wait.
  void Rest(std::uint64_t nowMs);
  // The SDL ticks at which Rest would close the open device; 0 while none is open.
  std::uint64_t RestAt() const { return device_ != 0 ? quietFrom_ + kQuietBeforeRest : 0; }
  // Long enough that play, with its pauses to think, keeps the device open: opening one on a
  // sound server is a round trip the sound would wait for. A game left standing rests.
  static constexpr std::uint64_t kQuietBeforeRest = 10000;

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  // True when the device is open and playing.
  bool deviceOpen() const { return device_ != 0; }

 private:
  using Samples = std::vector<std::vector<std::int16_t>>;
  // Opens the device, if it is not open; false when there is none to open.
  bool OpenDevice();
  // Waits, the first time, for the sounds being made; until then no voice plays.
  void Ready();
  // The device's callback: every sound playing, added up.
  static void Mix(void* self, Uint8* stream, int bytes);

  const GameArt& art_;
  bool opened_ = false;
  bool subsystem_ = false;
  bool noDevice_ = false;
  SDL_AudioDeviceID device_ = 0;
  // SDL lets a closing device play out two buffers before its thread ends, a couple of
  // frames' time: it is closed on a thread of its own, which the next opening waits for.
  std::thread closing_;
  // When the last sound played ends, in SDL ticks.
  std::uint64_t quietFrom_ = 0;
  std::future<Samples> making_;
  // Each sound plays as one voice, so starting it again restarts it instead of piling a
  // second copy on top. A voice at the end of its samples is silent; the callback reads them
  // under the device's lock.
  Samples samples_;
  std::vector<std::size_t> at_;
  std::vector<std::uint64_t> silentUntil_;  // SDL ticks, milliseconds
};

}  // namespace velmora
