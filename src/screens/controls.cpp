#include "screens/controls.h"

#include "play/denominations.h"
#include "screens/kit.h"

namespace velmora {

void CreateControl(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::SelectLines:
      e.Create<PlainObject>(p.x, p.y, "SelectLines", sSelectLines);
      break;
    case Kind::BetPerLine:
      e.Create<PlainObject>(p.x, p.y, "BetPerLine", sBetPerLine);
      break;
    case Kind::BetMax:
      e.Create<PlainObject>(p.x, p.y, "BetMax", sBetMax);
      break;
    case Kind::SpeedPick:
      e.Create<PlainObject>(p.x, p.y, "SpeedPick", sSpeedPick);
      break;
    case Kind::HomeMenu:
      e.Create<PlainObject>(p.x, p.y, "HomeMenu", sHomeMenu);
      break;
    case Kind::BlankCredit:
      e.Create<PlainObject>(p.x, p.y, "BlankCredit", sBlankCredit, 1);
      break;
    case Kind::Denomination: {
      const Denomination& d = Denominations()[p.index];
      e.Create<PlainObject>(p.x, p.y, d.button, static_cast<PictureId>(sDenomination1 + p.index));
      break;
    }
    default:
      break;
  }
}

void WatchBackKey(Engine&) {}

}  // namespace velmora
