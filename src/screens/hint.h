// The Hint button: while the cards wait for holds it marks the best hold on line 1 and says
// what that hold is worth. It advises only: it never holds a card.
#pragma once

#include <span>
#include <string_view>

namespace velmora {

class Engine;

// The names of a set of hold marks, by place 1..5 on line 1 (entry 0 unused).
using HoldMarkNames = std::span<const std::string_view, 6>;

// Marks each place of the hold (five bits, bit k - 1 for place k) over line 1's cards, and
// takes such marks away again. The trainer marks its best hold as the hint does.
void MarkHold(Engine& e, int hold, HoldMarkNames names);
void ClearHoldMarks(Engine& e, HoldMarkNames names);

void CreateHintButton(Engine& e, double x, double y);

// Whether the advice stands on the table now.
bool HintAdviceShown(const Engine& e);

}  // namespace velmora
