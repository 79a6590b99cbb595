#include "rules/dealing.h"

#include "platform/random.h"
#include "state/global_state.h"

namespace velmora {

namespace {

bool InSlots(const GlobalState& g, int first, int last, double card) {
  for (int s = first; s <= last; ++s)
    if (g.z[s] == card) return true;
  return false;
}

int FirstEmpty(const GlobalState& g, int first, int last) {
  for (int s = first; s <= last; ++s)
    if (g.z[s] == 0) return s;
  return 0;
}

}  // namespace

void Pick5Cards(GlobalState& g, Random& random) {
  const double card = random.Card();
  if (InSlots(g, 1, 5, card)) {
    g.same = 1;
    return;
  }
  g.z[static_cast<int>(g.cardpicked)] = card;
}

void Pick15Cards(GlobalState& g, Random& random) {
  const double card = random.Card();
  // Each line compares with its own slots and with line 1's discards, so every line is
  // completed from the same 47 undealt cards, each by itself.
  for (int first : {1, 6, 11}) {
    const int empty = FirstEmpty(g, first, first + 4);
    if (empty == 0 && first != 11) continue;
    if (InSlots(g, first, first + 4, card) || InSlots(g, 16, 20, card)) {
      g.same = 1;
      return;
    }
    if (empty != 0) g.z[empty] = card;
    return;
  }
}

}  // namespace velmora
