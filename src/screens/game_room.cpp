// The game screen, built from its layout.
#include "play/card_objects.h"
#include "play/deal_spin.h"
#include "screens/controls.h"
#include "screens/game_controller.h"
#include "screens/game_layout.h"
#include "screens/hint.h"
#include "screens/kit.h"
#include "screens/paytable_overlay.h"
#include "screens/screens.h"
#include "screens/sound_switch.h"
#include "screens/table_display.h"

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
    case Kind::DealSpin:
      e.Create<DealSpin>(p.x, p.y);
      break;
    case Kind::Paytable:
      CreatePaytableButton(e, p.x, p.y);
      break;
    case Kind::Hint:
      CreateHintButton(e, p.x, p.y);
      break;
    case Kind::SoundSwitch:
      CreateSoundSwitch(e, p.x, p.y, sSoundSwitch);
      break;
    case Kind::Sign:
    case Kind::BlankWin:
    case Kind::BlankBet:
      CreateDisplayObject(e, p);
      break;
    default:
      CreateControl(e, p);
      break;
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
