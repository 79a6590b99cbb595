/*
 * Turns the game type number into its title and its running money figure; numbers other than 2 and
 * 3 fall to the first game in both.
 */
#include "play/game_types.h"

#include "play/global_state.h"

namespace velmora {

std::string_view GameName(int pokertype) {
  switch (pokertype) {
    case 2:
      return "DOUBLE DOUBLE BONUS";
    case 3:
      return "TRIPLE DOUBLE BONUS";
    default:
      return "JACKS OR BETTER";
  }
}

double& GameFigure(GlobalState& g) {
  switch (static_cast<int>(g.pokertype)) {
    case 2:
      return g.doubledoublebonus;
    case 3:
      return g.tripledoublebonus;
    default:
      return g.jacksorbetter;
  }
}

}  // namespace velmora
