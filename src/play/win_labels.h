// The win label of each line: the hand's name, and "multiplier x pay-table figure = pay".
#pragma once

#include <string_view>

#include "platform/view.h"

namespace velmora {

class Engine;

// Where a line's label stands on the screen: over the line's middle card.
Box WinLabelBox(int line);

// WinRed1, WinBlue2, WinSky3 for line 1, 2, 3.
std::string_view WinLabelName(int line);

// The label of a settled line, at its middle card.
void CreateWinLabel(Engine& e, int line);
// While the player holds, a dealt winner is announced on line 1's label place.
void ShowDealtWinner(Engine& e);
void RemoveDealtWinner(Engine& e);

}  // namespace velmora
