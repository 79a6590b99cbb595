// Settling a hand: the lines classified and paid, the badges of earned multipliers, the win
// credited and saved, the WIN read-out counted up, the lines' labels shown.
#pragma once

namespace velmora {

class Engine;
class Object;
struct HandOffs;

void SettleHand(Engine& e, const HandOffs& handOffs);
void CreditWin(Engine& e);
// One step of the count-up; `dealSpin` owns the timer that paces the steps.
void CountUpStep(Engine& e, Object& dealSpin);
void ShowWinLabels(Engine& e);

// Ends the hand: the DEAL press and the bet controls are accepted again.
void EndHand(Engine& e);

// Leaving the table in the very frame a hand was settled would lose its win, since the
// crediting waits for the next frame; this credits it at once.
void CreditPendingWin(Engine& e);

}  // namespace velmora
