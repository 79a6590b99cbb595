/*
 * Hands each sound's samples to the page at most once, made whole on first play or part by part
 * beforehand through making_. IsPlaying never asks the page: it compares the clock with the end
 * time Play noted.
 */
#include "hosts/web/web_audio.h"

#include <emscripten.h>

#include <vector>

#include "hosts/web/web_browser.h"

namespace velmora {

void WebAudio::Load(int sound, const std::vector<std::int16_t>& samples) {
  prepared_[sound] = true;
  velmora_audio_load(sound, samples.data(), static_cast<int>(samples.size()), art_.sampleRate);
}

void WebAudio::Prepare(int sound) {
  if (prepared_[sound]) return;
  if (making_ && making_->sound == sound) {
    // Finishes what PrepareNext began instead of starting over; clearing making_ then keeps it
    // from being loaded twice.
    while (!art_.synthesisePart(*making_)) {
    }
    Load(sound, making_->samples);
    making_.reset();
    return;
  }
  Load(sound, art_.synthesise(sound, art_.sampleRate));
}

bool WebAudio::PrepareNext() {
  if (!making_) {
    int sound = 0;
    while (sound < art_.soundCount && prepared_[sound]) ++sound;
    if (sound == art_.soundCount) return false;
    making_ = SoundInProgress{.sound = sound, .rate = art_.sampleRate};
  }
  if (art_.synthesisePart(*making_)) {
    Load(making_->sound, making_->samples);
    making_.reset();
  }
  // True even when this call finished the last sound; the next call returns false.
  return true;
}

void WebAudio::Play(int sound) {
  if (!art_.IsSound(sound)) return;
  Prepare(sound);
  velmora_audio_play(sound);
  // A 1.5 second sound played at 2000 ms counts as playing until 3500.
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
