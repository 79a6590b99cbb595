// The game screen, built from its layout.
#include "ads/advert_pacing.h"
#include "ads/interlude.h"
#include "art/paint.h"
#include "play/card_objects.h"
#include "play/deal_spin.h"
#include "play/game_objects.h"
#include "screens/controls.h"
#include "screens/game_controller.h"
#include "screens/game_layout.h"
#include "screens/hint.h"
#include "screens/paytable_overlay.h"
#include "screens/screens.h"
#include "screens/sound_switch.h"
#include "screens/standing_pay_table.h"
#include "screens/table_display.h"
#include "screens/ten_a_line_notice.h"
#include "screens/trainer.h"
#include "state/denominations.h"

namespace velmora {

namespace {

constexpr HandOffs kTableHandOffs{HoldBackTheDraw, PaceSettledHand, CountSettledHand,
                                  LeadIntoInterlude};

// The felt: its picture, or on a table cut into pieces the parts of it that belong to them,
// each drawn in its piece; where the controls stand in columns, the side panel over its margin.
class TableFelt : public PlainObject {
 public:
  TableFelt() : PlainObject("TableFelt", sTableFelt, 100) {}
  void OnDraw(Engine& e, Painter& painter) override {
    if (e.view().Cut()) {
      PaintTableFeltPieces(painter);
    } else {
      PlainObject::OnDraw(e, painter);
      if (const Box panel = ColumnPanel(e.view()); !panel.Empty())
        PaintPanelOverScreen(painter, e.view().area, panel);
    }
  }
};

void Place(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::Felt:
      e.Create<TableFelt>(p.x, p.y);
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
      e.Create<DealSpin>(p.x, p.y, kTableHandOffs);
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

// The name of the object a placement stands for whose place or picture follows the view;
// empty for the other fixed objects.
std::string_view ControlName(const Placement& p) {
  switch (p.kind) {
    case Kind::DealSpin:
      return "DealSpin";
    case Kind::SelectLines:
      return "SelectLines";
    case Kind::BetPerLine:
      return "BetPerLine";
    case Kind::BetMax:
      return "BetMax";
    case Kind::SpeedPick:
      return "SpeedPick";
    case Kind::Paytable:
      return "Paytable";
    case Kind::HomeMenu:
      return "HomeMenu";
    case Kind::Hint:
      return "Hint";
    case Kind::SoundSwitch:
      return "SoundSwitch";
    case Kind::BlankCredit:
      return "BlankCredit";
    case Kind::BlankWin:
      return "BlankWin";
    case Kind::BlankBet:
      return "BlankBet";
    case Kind::Denomination:
      return Denominations()[p.index].button;
    default:
      return {};
  }
}

// Moves each control to its place for the view, in the picture size that place wants.
void ArrangeGameRoom(Engine& e) {
  for (const Placement& p : GameRoomLayout(e.view())) {
    const std::string_view name = ControlName(p);
    if (name.empty()) continue;
    Object* o = e.Find(name);
    if (o == nullptr || o->picture == nullptr) continue;
    o->x = o->prevX = p.x;
    o->y = o->prevY = p.y;
    o->picture = &Pic(FormOf(static_cast<PictureId>(o->picture->id), p.form));
  }
}

void BuildGameRoom(Engine& e) {
  for (const Placement& p : GameRoomLayout(e.view())) Place(e, p);
  CreateTenALineNotice(e);
  ArrangeGameRoom(e);
}

void GameRoomBackdrop(Engine& e, Painter& painter) {
  const View& v = e.view();
  if (v.Cut()) {
    PaintUprightSurround(painter, v.area, UprightReadoutBand(v), UprightDeck(v));
    if (const Box board = StandingPayTableBox(v); !board.Empty())
      PaintStandingPayTable(painter, e.state(), board);
  } else if (v.Extended()) {
    PaintTableSurround(painter, v.area, ArrangementFor(v) == Arrangement::Inside);
  }
}

// The advert's interlude has pieces of its own on a table held upright; the pay table paints
// itself for the upright column.
View GameRoomFit(Engine& e, const View& viewport) {
  return GameRoomView(viewport, e.Find(kAdTransparentName) != nullptr, PaytableShown(e));
}

}  // namespace

const Screen& GameRoom() {
  static const Screen screen{"GameRoom", BuildGameRoom, ArrangeGameRoom, GameRoomBackdrop,
                             GameRoomFit};
  return screen;
}

}  // namespace velmora
