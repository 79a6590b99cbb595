// The main menu: the game-type buttons, the exit button and the menu's controller.
#include <span>

#include "art/paint.h"
#include "platform/view.h"
#include "play/game_objects.h"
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

void BuildMainMenu(Engine& e) {
  e.Create<PlainObject>(0, 0, "MenuBackground", sMenuBackground, 100);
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

}  // namespace

const Screen& MainMenu() {
  static const Screen screen{"MainMenu", BuildMainMenu, nullptr, MainMenuBackdrop};
  return screen;
}

}  // namespace velmora
