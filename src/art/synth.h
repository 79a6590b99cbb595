// The game's sounds, synthesised at start-up into 16-bit mono PCM: plain maths over tones,
// bells and noise, so no recording ships with the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/game_art.h"

namespace velmora {

inline constexpr int kSynthRate = 44100;

// The samples of one sound (a Sound), exactly SoundDetails(sound).seconds long at `rate`.
std::vector<std::int16_t> SynthesiseSound(int sound, int rate = kSynthRate);
// The same samples a note at a time: the first call sets `making` up (its sound and rate
// chosen) and adds the first note, the call after the last note turns the mix into samples
// and returns true.
bool SynthesiseSoundPart(SoundInProgress& making);

}  // namespace velmora
