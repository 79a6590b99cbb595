// How many game types there are, for the records kept by game type; state/game_types.h has one
// row for each and checks that the two agree.
#pragma once

namespace velmora {

// The game types are numbered 1 .. kGameTypeCount.
inline constexpr int kGameTypeCount = 3;

}  // namespace velmora
