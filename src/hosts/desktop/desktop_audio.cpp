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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  // Making the sounds takes a few frames' time: they are made on a thread of their own while
  // the game plays on, and a sound asked for before then waits for them.
  const GameArt& art = art_;
  making_ = std::async(std::launch::async, [&art] {
    Samples made(art.soundCount);
    for (int sound = 0; sound < art.soundCount; ++sound)
      made[sound] = art.synthesise(sound, art.sampleRate);
    return made;
  });
}

bool SdlAudio::OpenDevice() {
  if (device_ != 0) return true;
  if (!subsystem_ || noDevice_) return false;
  if (closing_.joinable()) closing_.join();
  // The sounds as they are made, one channel at their own rate: SDL converts them to what the
  // device plays. A short buffer keeps the clicks on the taps that cause them.
  SDL_AudioSpec wanted{};
  wanted.freq = art_.sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = Mix;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    noDevice_ = true;
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", SDL_GetError());
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Rest(std::uint64_t nowMs) {
  if (device_ == 0 || nowMs < quietFrom_ + kQuietBeforeRest) return;
  {
    // A sound the device was slow to play out is heard to its end, and the quiet is counted
    // again from now: a device that stalled must not have the loop waking for it at once.
    const DeviceLock lock(device_);
    for (std::size_t sound = 0; sound < samples_.size(); ++sound) {
      if (at_[sound] < samples_[sound].size()) {
        quietFrom_ = nowMs;
        return;
      }
    }
  }
  closing_ = std::thread([device = device_] { SDL_CloseAudioDevice(device); });
  device_ = 0;
}

SdlAudio::~SdlAudio() {
  if (closing_.joinable()) closing_.join();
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
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t length =
      static_cast<std::uint64_t>(std::lround(art_.sound(sound).seconds * 1000));
  if (OpenDevice()) {
    Ready();
    quietFrom_ = std::max(quietFrom_, now + length);
    const DeviceLock lock(device_);
    at_[sound] = 0;
    return;
  }
  silentUntil_[sound] = now + length;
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
