// The game's sounds by name, with the length each one plays for. The sounds themselves are
// synthesised at start-up by the host's audio from these lengths.
#pragma once

#include <string_view>

namespace velmora {

enum Sound : int {
  MenuSelect,
  PickedCard,
  CardShowingSound,
  InitialDrawWin,
  Multi2_3,
  Multi4_8,
  Multi10_12,
  MaxedCreditts,
  WinningCountUp,
  WinningLongSong,
  WinningEndTone,
  kSoundCount
};

struct SoundInfo {
  std::string_view name;
  double seconds;
};

const SoundInfo& SoundDetails(int sound);

}  // namespace velmora
