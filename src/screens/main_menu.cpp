// The main menu: the game-type buttons, the exit button and the menu's controller.
#include "play/game_types.h"
#include "screens/kit.h"
#include "screens/main_controller.h"
#include "screens/screens.h"
#include "screens/sound_switch.h"

namespace velmora {

namespace {

struct GameChoice {
  std::string_view object;
  PictureId picture;
  int pokertype;
  double x, y;
};

constexpr GameChoice kChoices[] = {
    {"PokerJOB", sPokerJOB, 1, 30, 400},
    {"PokerDDBP", sPokerDDBP, 2, 340, 400},
    {"PokerTDBP", sPokerTDBP, 3, 650, 400},
};

class GameButton : public Object {
 public:
  explicit GameButton(const GameChoice& choice)
      : Object(choice.object, &Pic(choice.picture)), choice_(choice) {
    takesTaps = true;
  }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    G(e).pokertype = choice_.pokertype;
    G(e).pokergame = GameName(choice_.pokertype);
    e.GoTo(GameRoom());
  }

 private:
  const GameChoice& choice_;
};

class VelmoraExit : public Object {
 public:
  VelmoraExit() : Object("VelmoraExit", &Pic(sVelmoraExit)) { takesTaps = true; }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    e.platform().host.Quit();
  }
};

void BuildMainMenu(Engine& e) {
  e.Create<PlainObject>(0, 0, "MenuBackground", sMenuBackground, 100);
  e.Create<MainController>(0, 0);
  for (const GameChoice& choice : kChoices) e.Create<GameButton>(choice.x, choice.y, choice);
  e.Create<VelmoraExit>(400, 520);
  CreateSoundSwitch(e, 585, 520, sMenuSound);
}

}  // namespace

const Screen& MainMenu() {
  static const Screen screen{"MainMenu", BuildMainMenu};
  return screen;
}

}  // namespace velmora
