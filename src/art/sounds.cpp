/*
 * Keeps each sound's name and length in a table indexed by the Sound value, so the rows must stay
 * in the enum's order.
 */
#include "art/sounds.h"

namespace velmora {

namespace {

constexpr SoundInfo kSounds[kSoundCount] = {
    {"MenuSelect", 0.08},     {"PickedCard", 0.07},    {"CardShowingSound", 0.12},
    {"InitialDrawWin", 0.6},  {"Multi2_3", 0.45},      {"Multi4_8", 0.6},
    {"Multi10_12", 0.8},      {"MaxedCreditts", 0.5},  {"WinningCountUp", 0.5},
    {"WinningLongSong", 3.2}, {"WinningEndTone", 0.6},
};

}  // namespace

const SoundInfo& SoundDetails(int sound) {
  return kSounds[sound];
}

}  // namespace velmora
