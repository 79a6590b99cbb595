// TemplateSession: one run of the game on the new platform: its devices, the adverts shown
// above the game, and the game that plays on them. The loop in Turn is every host's: run the
// frames due, present only when the picture changed, and sleep until the next frame is due.
#pragma once

#include <cstdint>
#include <string_view>

#include "game.h"
#include "hosts/kit/advert_router.h"
#include "hosts/kit/frame_clock.h"
#include "hosts/template/template_audio.h"
#include "hosts/template/template_painter.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/simple_ini_store.h"

namespace velmora {

class TemplateSession : public Host {
 public:
  TemplateSession();

  // Game start: the save file is read and the main menu starts; no frame runs.
  void Start() { game_.Start(); }
  void Quit() override { quit_ = true; }
  bool quit() const { return quit_; }

  // One turn of the platform's loop at `now` on its clock (here in microseconds).
  void Turn(std::uint64_t now);

  // Input, in game-screen pixels and by the platform's name for a key: a shown advert takes
  // it first.
  void Tap(double x, double y);
  void Key(std::string_view platformKeyName);
  // A new size or an uncovered screen: paint the last picture again.
  void Repaint() { adverts_.Repaint(game_.engine, painter_); }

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

}  // namespace velmora
