// The main menu: the game-type buttons, the exit button and the menu's controller.
#include <algorithm>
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

// The night sky with its fan of cards: on a menu cut into pieces the backdrop paints the sky
// behind them and the fan over the column instead.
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

// Held upright the menu is one column: the fan of cards over the title and the balance, the
// three games, the player's pages and switches two by two, the exit button, and the save
// notices under them. Places are the column's own pixels.
constexpr double kUprightWidth = 520;
constexpr double kEdge = 4;  // CSS pixels clear of the safe area
constexpr double kUprightMiddle = kUprightWidth / 2;
constexpr double kFanHeight = 176;  // the side cards stand lower than the queen
constexpr double kTitleHeight = 100;
constexpr double kButtonHeight = 80;
constexpr double kButtonPitch = 96;  // a button and a finger's gap
constexpr double kNoticesHeight = 60;
// How tall `n` rows of buttons stand, from the first one's top to the last one's foot.
constexpr double Rows(int n) {
  return n * kButtonPitch - (kButtonPitch - kButtonHeight);
}
constexpr double kPlateWidth = kUprightWidth - 12;
constexpr double kPlateInPiece = 2;  // the plate's top below the title piece's
// The least room between the parts, top to bottom: over the fan, fan and title, title and
// games, games and pages, pages and exit, exit and notices.
constexpr double kLeastGaps[] = {8, 12, 10, 24, 16, 2};
constexpr double kLeastHeight = kLeastGaps[0] + kFanHeight + kLeastGaps[1] + kTitleHeight +
                                kLeastGaps[2] + Rows(3) + kLeastGaps[3] + Rows(2) + kLeastGaps[4] +
                                Rows(1) + kLeastGaps[5] + kNoticesHeight;

// Where the parts stand in a column `height` tall: what the phone has over the least height
// is shared among the gaps over the exit button, so that no band is left bare at the top or
// the foot and the exit stays clear of the notices.
struct UprightMenuPlaces {
  double fan, title, games, pages, exit, notices;
};
UprightMenuPlaces PlacesFor(double height) {
  const double extra = std::max(0.0, height - kLeastHeight) / 5;
  UprightMenuPlaces at{};
  at.fan = kLeastGaps[0] + extra;
  at.title = at.fan + kFanHeight + kLeastGaps[1] + extra;
  at.games = at.title + kTitleHeight + kLeastGaps[2] + extra;
  at.pages = at.games + Rows(3) + kLeastGaps[3] + extra;
  at.exit = at.pages + Rows(2) + kLeastGaps[4] + extra;
  at.notices = at.exit + Rows(1) + kLeastGaps[5];
  return at;
}

std::vector<Piece> UprightMenuPieces(const UprightMenuPlaces& at) {
  const auto moved = [](const Box& from, double x, double y) {
    return Piece{from, x - from.left, y - from.top};
  };
  const double middle = kUprightMiddle - kScreenWidth / 2;
  const double games = (kUprightWidth - 280) / 2;
  const double left = (kUprightWidth - 2 * 150 - 16) / 2, right = left + 166;
  return {
      moved({0, 290, 960, 390}, middle, at.title),
      moved({30, 400, 310, 480}, games, at.games),
      moved({340, 400, 620, 480}, games, at.games + kButtonPitch),
      moved({650, 400, 930, 480}, games, at.games + 2 * kButtonPitch),
      moved({45, 500, 195, 580}, left, at.pages),
      moved({225, 500, 375, 580}, right, at.pages),
      moved({585, 500, 735, 580}, left, at.pages + kButtonPitch),
      moved({765, 500, 915, 580}, right, at.pages + kButtonPitch),
      moved({405, 500, 555, 580}, (kUprightWidth - 150) / 2, at.exit),
      moved({0, 580, 960, 640}, middle, at.notices),
  };
}

// The column's height in its own pixels, from the top of the safe area to its foot.
double ColumnHeight(const View& v) {
  return v.safe.bottom - v.safe.top - 2 * kEdge / v.scale;
}

View UprightMenuView(const View& viewport) {
  View v = CutView(viewport, kUprightWidth, kLeastHeight, kEdge);
  v.pieces = UprightMenuPieces(PlacesFor(ColumnHeight(v)));
  KeepTextLegible(v);
  return v;
}

// A phone held upright, or a tablet or window so much taller than wide that the column shows
// the menu larger than the whole screen fitted to its width would.
bool MenuInColumn(const View& viewport) {
  if (HeldUpright(viewport.width, viewport.height)) return true;
  if (viewport.height <= viewport.width) return false;
  const View column = CutView(viewport, kUprightWidth, kLeastHeight, kEdge);
  const View whole = FitView(viewport.width, viewport.height, viewport.insets, kEdge);
  return column.scale > whole.scale;
}

void MainMenuBackdrop(Engine& e, Painter& painter) {
  const View& v = e.view();
  if (v.Extended()) PaintMenuSurround(painter, v.area);
  if (!v.Cut()) return;
  const UprightMenuPlaces at = PlacesFor(ColumnHeight(v));
  PaintMenuColumnTop(painter, v.area, kUprightMiddle, at.fan, at.title + kPlateInPiece,
                     kPlateWidth);
}

View MainMenuFit(Engine&, const View& viewport) {
  if (!MenuInColumn(viewport)) return LegibleSideways(viewport);
  return UprightMenuView(viewport);
}

}  // namespace

const Screen& MainMenu() {
  static const Screen screen{"MainMenu", BuildMainMenu, nullptr, MainMenuBackdrop, MainMenuFit};
  return screen;
}

}  // namespace velmora
