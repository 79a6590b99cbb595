// The Hint button: while the cards wait for holds it marks the best hold on line 1 and says
// what that hold is worth. It advises only: it never holds a card.
#pragma once

namespace velmora {

class Engine;

void CreateHintButton(Engine& e, double x, double y);

// Whether the advice stands on the table now.
bool HintAdviceShown(const Engine& e);

}  // namespace velmora
