#include "hosts/web/web_audio.h"

#include <emscripten.h>

#include <vector>

#include "hosts/web/web_browser.h"

namespace velmora {

void WebAudio::Prepare(int sound) {
  if (prepared_[sound]) return;
  prepared_[sound] = true;
  const std::vector<std::int16_t> samples = art_.synthesise(sound, art_.sampleRate);
  velmora_audio_load(sound, samples.data(), static_cast<int>(samples.size()), art_.sampleRate);
}

bool WebAudio::PrepareNext() {
  for (int sound = 0; sound < art_.soundCount; ++sound)
    if (!prepared_[sound]) {
      Prepare(sound);
      return true;
    }
  return false;
}

void WebAudio::Play(int sound) {
  if (!art_.IsSound(sound)) return;
  Prepare(sound);
  velmora_audio_play(sound);
  playingUntil_[sound] = emscripten_get_now() + art_.sound(sound).seconds * 1000;
}

void WebAudio::Stop(int sound) {
  if (!art_.IsSound(sound)) return;
  velmora_audio_stop(sound);
  playingUntil_[sound] = 0;
}

bool WebAudio::IsPlaying(int sound) const {
  return art_.IsSound(sound) && emscripten_get_now() < playingUntil_[sound];
}

}  // namespace velmora
