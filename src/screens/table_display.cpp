#include "screens/table_display.h"

#include "screens/kit.h"

namespace velmora {

void CreateDisplayObject(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::Sign:
      e.Create<PlainObject>(p.x, p.y, "CardSuperTimesPay1", sCardSuperTimesPay1);
      break;
    case Kind::BlankWin:
      e.Create<PlainObject>(p.x, p.y, "BlankWin", sBlankWin, 1);
      break;
    case Kind::BlankBet:
      e.Create<PlainObject>(p.x, p.y, "BlankBet", sBlankBet, 1);
      break;
    default:
      break;
  }
}

void DrawTableReadouts(Engine& e, Painter&) {
  GlobalState& g = G(e);
  g.bet = g.lines * g.bpl;
}

}  // namespace velmora
