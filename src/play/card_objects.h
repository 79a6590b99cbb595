// The fifteen card objects and the hold markers of line 1.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace velmora {

struct GlobalState;

// AllCards1 .. AllCards15. Each shows one slot of the slot table, or the inactive-line
// picture while its line is not played; AllCards6 .. AllCards10 (line 1) take the holds.
class CardObject : public Object {
 public:
  explicit CardObject(int index);
  void OnUpdate(Engine& e) override;
  void OnTap(Engine& e) override;

  // Line 1, 2 or 3 and position 1..5 of card object `index`.
  static int LineOf(int index);
  static int PositionOf(int index);
  static int SlotOf(int index);

 private:
  int index_;
};

std::string_view CardName(int index);
std::string_view HeldButtonName(int position);

// The hold on line 1 as five bits, bit k - 1 for place k: slots 6..10 keep a copy of each held
// card.
int HeldPlaces(const GlobalState& g);

}  // namespace velmora
