/*
 * Turns each synthesised sound into an in-memory WAV that the mixer loads as a chunk, then plays
 * it on the channel with the same number. A null chunk is the switch between two ways of working:
 * Play, Stop and IsPlaying ask the mixer when the sound has a chunk, and otherwise keep an end
 * time in silentUntil_. The choice is made sound by sound, so one that fails to load is timed
 * while the rest are heard.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Low byte first, as WAV needs, whatever the byte order of the machine: 0x1234 goes out as 0x34,
// 0x12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The samples as a WAV file in memory: the mixer then converts them to whatever rate and
// format the device was opened with.
std::vector<std::uint8_t> AsWav(const std::vector<std::int16_t>& pcm, int rate) {
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + bytes);
  for (char c : {'R', 'I', 'F', 'F'}) wav.push_back(static_cast<std::uint8_t>(c));
  // This size leaves out the 8 bytes up to and including itself, so the 44-byte header counts as
  // 36: 100 samples make 200 data bytes and a size of 236.
  Put32(wav, 36 + bytes);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
    wav.push_back(static_cast<std::uint8_t>(c));
  Put32(wav, 16);  // format block
  Put16(wav, 1);   // integer PCM
  Put16(wav, 1);   // mono
  Put32(wav, static_cast<std::uint32_t>(rate));
  Put32(wav, static_cast<std::uint32_t>(rate * 2));
  Put16(wav, 2);   // bytes a frame
  Put16(wav, 16);  // bits a sample
  for (char c : {'d', 'a', 't', 'a'}) wav.push_back(static_cast<std::uint8_t>(c));
  Put32(wav, bytes);
  for (std::int16_t s : pcm) Put16(wav, static_cast<std::uint16_t>(s));
  return wav;
}

}  // namespace

SdlAudio::SdlAudio(const GameArt& art)
    : art_(art), chunks_(art.soundCount, nullptr), silentUntil_(art.soundCount, 0) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  // A short buffer keeps the clicks on the taps that cause them.
  if (Mix_OpenAudio(art.sampleRate, AUDIO_S16SYS, 2, 512) != 0) {
    std::fprintf(stderr, "velmora: no sound device (%s); playing without sound\n", Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(art.soundCount);
  for (int sound = 0; sound < art.soundCount; ++sound) {
    const std::vector<std::uint8_t> wav =
        AsWav(art.synthesise(sound, art.sampleRate), art.sampleRate);
    // The final 1 has the mixer close the stream; the chunk holds its own converted samples, so
    // wav may go at the end of each turn.
    chunks_[sound] =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunks_[sound] == nullptr)
      std::fprintf(stderr, "velmora: sound %s not loaded (%s)\n",
                   std::string(art.sound(sound).name).c_str(), Mix_GetError());
  }
}

// Channels stop before their chunks are freed, and chunks go before the device closes. subsystem_
// is separate from open_ because SDL audio may have started although the device did not open.
SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
      chunk = nullptr;
    }
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int sound) {
  if (chunks_[sound] != nullptr) {
    Mix_PlayChannel(sound, chunks_[sound], 0);
    return;
  }
  // A sound of 0.25 seconds counts as playing for 250 ms from now; playing it again starts the
  // time afresh.
  silentUntil_[sound] =
      SDL_GetTicks64() + static_cast<std::uint64_t>(std::lround(art_.sound(sound).seconds * 1000));
}

void SdlAudio::Stop(int sound) {
  if (chunks_[sound] != nullptr) Mix_HaltChannel(sound);
  silentUntil_[sound] = 0;
}

bool SdlAudio::IsPlaying(int sound) const {
  if (chunks_[sound] != nullptr) return Mix_Playing(sound) != 0;
  return SDL_GetTicks64() < silentUntil_[sound];
}

}  // namespace velmora
