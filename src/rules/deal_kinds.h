// The deals of five cards up to a change of suits: 134,459 kinds, each with the number of the
// 2,598,960 deals it stands for. No rule tells one suit from another, only whether cards share
// one, so every deal of a kind is worth the same and one of them serves for all.
#pragma once

#include <vector>

#include "rules/hold_values.h"

namespace velmora {

struct DealKind {
  DealtHand cards;  // suit block 0's cards first, each block's by rank
  int deals;        // how many deals are this one with the suits changed
};

// Each kind once, in a fixed order.
std::vector<DealKind> EnumerateDealKinds();

}  // namespace velmora
