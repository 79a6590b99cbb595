// The table's three operations on the game record: a fresh table when the game screen
// starts, a new hand at an accepted DEAL, and a cleared table after a bet change.
#pragma once

namespace velmora {

struct GlobalState;
class Engine;

void ResetGameScreen(GlobalState& g);
void StartNewHand(Engine& e);
void ClearTable(Engine& e);

// The stake of the next hand in dollars: lines x bet per line, at the table's dollar value.
double Stake(const GlobalState& g);

}  // namespace velmora
