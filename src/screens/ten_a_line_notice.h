// The price of 10 a line, told on the table where the player chooses it: the first time the
// bet per line reaches 10, a panel over the cards says that 10 a line pays as 5 a line and
// that what the extra coins buy is the multipliers, and what the lit sign beside line 1 means.
#pragma once

namespace velmora {

class Engine;

void CreateTenALineNotice(Engine& e);

}  // namespace velmora
