// The game's sounds, synthesised at start-up into 16-bit mono PCM: plain maths over tones,
// bells and noise, so no recording ships with the game.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

inline constexpr int kSynthRate = 44100;

// The samples of one sound (a Sound), exactly SoundDetails(sound).seconds long at `rate`.
std::vector<std::int16_t> SynthesiseSound(int sound, int rate = kSynthRate);

}  // namespace velmora
