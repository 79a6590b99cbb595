/*
 * Hands each synthesised sound to the page once, either ahead of time or on its first play, and
 * judges whether it is still sounding from end times kept here, without asking the page. Prepare
 * indexes its table unchecked, so a sound number must pass IsSound before reaching it.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <vector>

#include "art/synth.h"
#include "platform/web/browser.h"

namespace velmora {

namespace {

bool IsSound(int sound) {
  return sound >= 0 && sound < kSoundCount;
}

}  // namespace

void WebAudio::Prepare(int sound) {
  if (prepared_[sound]) return;
  prepared_[sound] = true;
  const std::vector<std::int16_t> samples = SynthesiseSound(sound, kSynthRate);
  velmora_audio_load(sound, samples.data(), static_cast<int>(samples.size()), kSynthRate);
}

bool WebAudio::PrepareNext() {
  for (int sound = 0; sound < kSoundCount; ++sound)
    if (!prepared_[sound]) {
      Prepare(sound);
      return true;
    }
  return false;
}

void WebAudio::Play(int sound) {
  if (!IsSound(sound)) return;
  Prepare(sound);
  velmora_audio_play(sound);
  // A sound of 1.5 seconds started at 2000 counts as playing until 3500; playing it again moves
  // the end on.
  playingUntil_[sound] = emscripten_get_now() + SoundDetails(sound).seconds * 1000;
}

void WebAudio::Stop(int sound) {
  if (!IsSound(sound)) return;
  velmora_audio_stop(sound);
  playingUntil_[sound] = 0;
}

bool WebAudio::IsPlaying(int sound) const {
  return IsSound(sound) && emscripten_get_now() < playingUntil_[sound];
}

}  // namespace velmora
