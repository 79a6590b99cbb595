// What the game screen shows around the cards: the read-outs and texts, the sign that
// changes with the bet per line, and the plain panels.
#pragma once

#include "screens/game_layout.h"

namespace velmora {

class Engine;
class Painter;

// Creates the display object that stands at a placement of the game screen's layout.
void CreateDisplayObject(Engine& e, const Placement& p);
// The table's read-outs, drawn every frame by its controller; brings `bet` up to date.
void DrawTableReadouts(Engine& e, Painter& painter);

}  // namespace velmora
