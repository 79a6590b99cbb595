// The main menu: the game-type buttons, the exit button and the menu's controller.
#include <span>
#include <vector>

#include "art/paint.h"
#include "platform/view.h"
#include "play/game_objects.h"
#include "screens/game_layout.h"
#include "screens/main_controller.h"
#include "screens/record_screens.h"
#include "screens/screens.h"
#include "screens/sound_switch.h"
#include "screens/trainer.h"
#include "state/game_type_count.h"
#include "state/game_types.h"

namespace velmora {

namespace {

// The game types' buttons stand in one row in the table's order, with gaps alike between them
// and at both ends of the screen.
constexpr double kGameButtonWidth = 280;
constexpr double kGameButtonTop = 400;
// Two buttons stand at least a finger's width apart, even on a phone.
constexpr double kFingerGap = 30;

constexpr double GameButtonGap(int count) {
  return (kScreenWidth - count * kGameButtonWidth) / (count + 1);
}
static_assert(GameButtonGap(kGameTypeCount) >= kFingerGap,
              "the menu's row of game-type buttons is full: a new game type needs narrower "
              "buttons or a second row");

double GameButtonLeft(int place) {
  const double gap = GameButtonGap(kGameTypeCount);
  return gap + place * (kGameButtonWidth + gap);
}

class GameButton : public Object {
 public:
  explicit GameButton(const GameType& type)
      : Object(MenuButtonName(type), &Pic(PicturesOf(type.pokertype).menuButton)), type_(type) {
    takesTaps = true;
  }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    e.state().pokertype = type_.pokertype;
    e.state().pokergame = type_.name;
    e.GoTo(GameRoom());
  }

 private:
  const GameType& type_;
};

class VelmoraExit : public Object {
 public:
  VelmoraExit() : Object("VelmoraExit", &Pic(sVelmoraExit)) { takesTaps = true; }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    e.platform().host.Quit();
  }
};

// The ways to the player's own pages.
class PageButton : public Object {
 public:
  PageButton(std::string_view name, PictureId picture, const Screen& to)
      : Object(name, &Pic(picture)), to_(to) {
    takesTaps = true;
  }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    e.GoTo(to_);
  }

 private:
  const Screen& to_;
};

// The night sky with its fan of cards: on a menu cut into pieces the sky goes on behind them
// and the fan, which would not fit, stays away.
class MenuBackground : public PlainObject {
 public:
  MenuBackground() : PlainObject("MenuBackground", sMenuBackground, 100) {}
  void OnDraw(Engine& e, Painter& painter) override {
    if (!e.view().Cut()) PlainObject::OnDraw(e, painter);
  }
};

void BuildMainMenu(Engine& e) {
  e.Create<MenuBackground>(0, 0);
  e.Create<MainController>(0, 0);
  const std::span<const GameType> types = GameTypes();
  for (std::size_t i = 0; i < types.size(); ++i)
    e.Create<GameButton>(GameButtonLeft(static_cast<int>(i)), kGameButtonTop, types[i]);
  // The lower row: five buttons of the same size, a finger's width apart even on a phone.
  e.Create<PageButton>(45, 500, "MenuRecord", sMenuRecord, RecordScreen());
  e.Create<PageButton>(225, 500, "MenuHelp", sMenuHelp, HelpScreen());
  e.Create<VelmoraExit>(405, 500);
  CreateSoundSwitch(e, 585, 500, sMenuSound);
  CreateTrainerSwitch(e, 765, 500);
}

void MainMenuBackdrop(Engine& e, Painter& painter) {
  if (e.view().Extended()) PaintMenuSurround(painter, e.view().area);
}

// Held upright the menu is one column: the title and the balance, the three games, the
// player's pages and switches two by two, the exit button, and the save notices under them.
constexpr double kUprightWidth = 520;
constexpr double kUprightHeight = 720;
constexpr double kUprightColumn = (kUprightWidth - 2 * 150 - 16) / 2;
const std::vector<Piece>& UprightMenuPieces() {
  static const std::vector<Piece> pieces = [] {
    const auto moved = [](const Box& from, double x, double y) {
      return Piece{from, x - from.left, y - from.top};
    };
    const double middle = kUprightWidth / 2 - kScreenWidth / 2;
    const double games = (kUprightWidth - 280) / 2;
    const double right = kUprightColumn + 166;
    return std::vector<Piece>{
        moved({0, 290, 960, 390}, middle, 10),
        moved({30, 400, 310, 480}, games, 120),
        moved({340, 400, 620, 480}, games, 216),
        moved({650, 400, 930, 480}, games, 312),
        moved({45, 500, 195, 580}, kUprightColumn, 416),
        moved({225, 500, 375, 580}, right, 416),
        moved({585, 500, 735, 580}, kUprightColumn, 512),
        moved({765, 500, 915, 580}, right, 512),
        moved({405, 500, 555, 580}, (kUprightWidth - 150) / 2, 608),
        moved({0, 580, 960, 640}, middle, 690),
    };
  }();
  return pieces;
}

View MainMenuFit(Engine&, const View& viewport) {
  if (!HeldUpright(viewport.width, viewport.height)) return LegibleSideways(viewport);
  View v = CutView(viewport, kUprightWidth, kUprightHeight + 50, 4);
  // The column in the middle of the height, not hung from its top.
  const double spare = v.safe.bottom - v.safe.top - 8 / v.scale - kUprightHeight - 50;
  if (spare > 0) {
    v.top += spare / 2 * v.scale;
    v.area = {v.area.left, v.area.top - spare / 2, v.area.right, v.area.bottom - spare / 2};
    v.safe = {v.safe.left, v.safe.top - spare / 2, v.safe.right, v.safe.bottom - spare / 2};
  }
  v.pieces = UprightMenuPieces();
  KeepTextLegible(v);
  return v;
}

}  // namespace

const Screen& MainMenu() {
  static const Screen screen{"MainMenu", BuildMainMenu, nullptr, MainMenuBackdrop, MainMenuFit};
  return screen;
}

}  // namespace velmora
