// The game screen, built from its layout.
#include "play/card_objects.h"
#include "play/deal_spin.h"
#include "play/denominations.h"
#include "screens/game_controller.h"
#include "screens/game_layout.h"
#include "screens/kit.h"
#include "screens/screens.h"

namespace velmora {

namespace {

void Place(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::Felt:
      e.Create<PlainObject>(p.x, p.y, "TableFelt", sTableFelt, 100);
      break;
    case Kind::GameController:
      e.Create<GameController>(p.x, p.y);
      break;
    case Kind::Card:
      e.Create<CardObject>(p.x, p.y, p.index);
      break;
    case Kind::Stopper:
      e.Create<PlainObject>(p.x, p.y, "Stopper", sStopper);
      break;
    case Kind::Sign:
      e.Create<PlainObject>(p.x, p.y, "CardSuperTimesPay1", sCardSuperTimesPay1);
      break;
    case Kind::BlankWin:
      e.Create<PlainObject>(p.x, p.y, "BlankWin", sBlankWin, 1);
      break;
    case Kind::BlankBet:
      e.Create<PlainObject>(p.x, p.y, "BlankBet", sBlankBet, 1);
      break;
    case Kind::BlankCredit:
      e.Create<PlainObject>(p.x, p.y, "BlankCredit", sBlankCredit, 1);
      break;
    case Kind::DealSpin:
      e.Create<DealSpin>(p.x, p.y);
      break;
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
    case Kind::Paytable:
      e.Create<PlainObject>(p.x, p.y, "Paytable", sPaytable);
      break;
    case Kind::HomeMenu:
      e.Create<PlainObject>(p.x, p.y, "HomeMenu", sHomeMenu);
      break;
    case Kind::Denomination: {
      const Denomination& d = Denominations()[p.index];
      e.Create<PlainObject>(p.x, p.y, d.button,
                            static_cast<PictureId>(sDenomination1 + p.index));
      break;
    }
  }
}

void BuildGameRoom(Engine& e) {
  for (const Placement& p : GameRoomLayout()) Place(e, p);
}

}  // namespace

const Screen& GameRoom() {
  static const Screen screen{"GameRoom", BuildGameRoom};
  return screen;
}

}  // namespace velmora
