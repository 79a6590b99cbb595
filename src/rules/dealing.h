// Dealing random cards into the slot table without repeating a card the line may not hold.
#pragma once

namespace velmora {

struct GlobalState;
class Random;

// Deals one card to line 1 at position `cardpicked`, or sets `same` on a repeat.
void Pick5Cards(GlobalState& g, Random& random);
// Draws one replacement into the first empty place of the first incomplete line, or sets
// `same` when the card may not go there.
void Pick15Cards(GlobalState& g, Random& random);

}  // namespace velmora
