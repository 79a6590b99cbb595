// The three game types by number, with the names the table shows.
#pragma once

#include <string_view>

namespace velmora {

struct GlobalState;

// "JACKS OR BETTER", "DOUBLE DOUBLE BONUS", "TRIPLE DOUBLE BONUS" for 1, 2, 3.
std::string_view GameName(int pokertype);
// The net-result figure of the game type being played (jacksorbetter and its two siblings).
double& GameFigure(GlobalState& g);

}  // namespace velmora
