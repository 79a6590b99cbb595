#include "hosts/desktop/desktop_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace velmora {

namespace {

// Blocks out the device while the voices are touched from the game's side.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio(const GameArt& art)
    : art_(art),
      samples_(art.soundCount),
      at_(art.soundCount, 0),
      silentUntil_(art.soundCount, 0) {}

void SdlAudio::Open() {
  if (opened_) return;
  opened_ = true;
  const GameArt& art = art_;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  // The sounds as they are made, one channel at their own rate: SDL converts them to what the
  // device plays. A short buffer keeps the clicks on the taps that cause them.
  SDL_AudioSpec wanted{};
  wanted.freq = art.sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = Mix;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", SDL_GetError());
    return;
  }
  // Making the sounds takes a few frames' time: they are made on a thread of their own while
  // the game plays on, and a sound asked for before then waits for them.
  making_ = std::async(std::launch::async, [&art] {
    Samples made(art.soundCount);
    for (int sound = 0; sound < art.soundCount; ++sound)
      made[sound] = art.synthesise(sound, art.sampleRate);
    return made;
  });
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Ready() {
  if (!making_.valid()) return;
  Samples made = making_.get();
  const DeviceLock lock(device_);
  samples_ = std::move(made);
  for (std::size_t sound = 0; sound < samples_.size(); ++sound) at_[sound] = samples_[sound].size();
}

void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  const std::size_t room = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
  for (std::size_t sound = 0; sound < audio.samples_.size(); ++sound) {
    const std::vector<std::int16_t>& samples = audio.samples_[sound];
    std::size_t& at = audio.at_[sound];
    if (at >= samples.size()) continue;
    const std::size_t count = std::min(room, samples.size() - at);
    // Added at full volume with clipping, as a mixer of channels does.
    SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(samples.data() + at), AUDIO_S16SYS,
                       static_cast<Uint32>(count * sizeof(std::int16_t)), SDL_MIX_MAXVOLUME);
    at += count;
  }
}

void SdlAudio::Play(int sound) {
  Open();
  if (device_ != 0) {
    Ready();
    const DeviceLock lock(device_);
    at_[sound] = 0;
    return;
  }
  silentUntil_[sound] =
      SDL_GetTicks64() + static_cast<std::uint64_t>(std::lround(art_.sound(sound).seconds * 1000));
}

void SdlAudio::Stop(int sound) {
  if (device_ != 0) {
    // Before the sounds are made none of them plays.
    const DeviceLock lock(device_);
    at_[sound] = samples_[sound].size();
    return;
  }
  silentUntil_[sound] = 0;
}

bool SdlAudio::IsPlaying(int sound) const {
  if (device_ != 0) {
    const DeviceLock lock(device_);
    return at_[sound] < samples_[sound].size();
  }
  return SDL_GetTicks64() < silentUntil_[sound];
}

}  // namespace velmora
