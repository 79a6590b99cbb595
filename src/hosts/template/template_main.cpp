// A new host starts here: copy this folder to src/platform/<host>/, give it a target of its
// own in the build (a new folder joins no build by itself), and fill in each stub with the
// device library of the new platform. A host is thin: everything the game decides stays in
// the game, and what every host does alike is in the host kit.
//
// What a host lends the game (src/platform/platform.h):
//   Painter   the few shapes, text in one of the game's fonts, and picture frames, on the
//             platform's screen (template_devices.h); a host that can keep pictures paints
//             each frame once with Game::Art().paint and copies it from then on
//   Audio     play, stop and ask about a sound; the samples come from
//             Game::Art().synthesise at the rate Game::Art().sampleRate
//   Random    SystemRandom does for every host
//   IniStore  SimpleIniStore over a TextStorage of the platform's (a file, local storage)
//   AdService the AdvertRouter's service: the house adverts, or none
//   Host      quitting the game
// What it takes from the platform layer and the kit, and nothing else:
//   platform/game_art.h      each picture's size and frames, each font's height, each
//                            sound's name and length, and the routines that make them
//   hosts/kit/frame_clock.h  sixty game frames a second out of the platform's clock
//   hosts/kit/key_table.h    what each key means, by the platform's name for it
//   hosts/kit/advert_router.h the adverts: their input, their painting over the game
//   game.h                   the game itself and its art: Start once, then Frame sixty
//                            times a second
//
// The loop below is every host's: run the frames due, present only when the picture
// changed, and sleep until the next frame is due.
#include <cstdint>
#include <memory>

#include "game.h"
#include "hosts/kit/advert_router.h"
#include "hosts/kit/frame_clock.h"
#include "hosts/kit/key_table.h"
#include "hosts/template/template_devices.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"

namespace velmora {
namespace {

class TemplateSession : public Host {
 public:
  TemplateSession()
      : ini_(std::make_unique<MemoryTextStorage>()),  // the platform's own storage instead
        adverts_(Game::MakeHouseAdverts()),           // or nullptr, for none
        platform_{painter_, audio_, random_, ini_, adverts_.service(), *this},
        game_(platform_) {
    adverts_.Follow([this] { return game_.CurrentGameType(); });
  }

  void Quit() override { quit_ = true; }

  // One turn of the platform's loop at `now` on its clock (here in microseconds).
  void Turn(std::uint64_t now) {
    bool changed = false;
    for (int due = clock_.FramesDue(now); due > 0 && !quit_; --due) {
      game_.Frame();
      if (adverts_.AfterFrame(game_.engine, painter_)) changed = true;
    }
    if (changed) painter_.Present();
    // Otherwise nothing changed on the screen: sleep clock_.SecondsToNext(), or until the
    // player does something.
  }

  // Input, in game-screen pixels: a shown advert takes it first.
  void Tap(double x, double y) {
    if (!adverts_.Tap(x, y)) game_.engine.QueueTap(x, y);
  }
  void Key(std::string_view platformKeyName) {
    const KeyBinding* key = KeyByName(platformKeyName);  // or KeyByCode
    if (key == nullptr) return;
    if (key->back) {
      if (!adverts_.Back()) game_.engine.QueueBack();
    } else if (!adverts_.Showing()) {
      QueueKeyTap(game_.engine, KeyObject(Game::KeyTaps(), *key));
    }
  }
  // A new size or an uncovered screen: paint the last picture again.
  void Repaint() { adverts_.Repaint(game_.engine, painter_); }

  void Start() { game_.Start(); }
  bool quit() const { return quit_; }

 private:
  TemplatePainter painter_;
  TemplateAudio audio_;
  SystemRandom random_;
  SimpleIniStore ini_;
  AdvertRouter adverts_;
  Platform platform_;
  Game game_;
  FrameClock clock_{1'000'000};
  bool quit_ = false;
};

}  // namespace
}  // namespace velmora

// The platform's entry point. Here: ten seconds of the menu on a clock that the loop moves
// itself, so that the template builds and runs as it stands.
int main() {
  velmora::TemplateSession session;
  session.Start();
  for (std::uint64_t now = 0; now < 10'000'000 && !session.quit(); now += 16'667) session.Turn(now);
  return 0;
}
