// The trainer, and the weighing of every hold behind the player's strategy record. At the
// DRAW press the hold is weighed against the best hold by the hint's exact worths (this
// hand's pay and what the multipliers it earns add); with the
// trainer on, a hold worth visibly less holds the draw back once, says what it gives up and
// marks the best hold, and DRAW pressed again draws with the player's own hold.
#pragma once

#include "art/pictures.h"

namespace velmora {

class Engine;

// Called by the DRAW press before it draws: true when the trainer holds this press back.
// With the trainer off it only weighs the hold, and the draw goes on as ever.
bool HoldBackTheDraw(Engine& e);

// Whether the trainer's advice stands on the table: it says what to do, so the hold prompt
// gives way to it.
bool TrainerAdviceShown(const Engine& e);

// The trainer's switch on the menu.
void CreateTrainerSwitch(Engine& e, double x, double y);

}  // namespace velmora
