/*
 * Joins the stub devices, the advert router and the game into one run. Turn steps the frames due
 * and presents at most once, while taps and keys are offered to the adverts before the engine
 * queues them.
 */
#include "hosts/template/template_session.h"

#include <memory>

#include "hosts/kit/key_table.h"
#include "hosts/template/template_storage.h"

namespace velmora {

// Members are built in the header's declaration order: the devices and adverts_ must precede
// platform_, and platform_ must precede game_.
TemplateSession::TemplateSession()
    : painter_(Game::Art()),
      audio_(Game::Art()),
      ini_(std::make_unique<TemplateStorage>()),
      adverts_(Game::MakeHouseAdverts()),  // or nullptr, for none
      platform_{painter_, audio_, random_, ini_, adverts_.service(), *this},
      game_(platform_) {
  adverts_.Follow([this] { return game_.CurrentGameType(); });
}

void TemplateSession::Turn(std::uint64_t now) {
  bool changed = false;
  // A quit during one frame drops the others still due.
  for (int due = clock_.FramesDue(now); due > 0 && !quit_; --due) {
    game_.Frame();
    if (adverts_.AfterFrame(game_.engine, painter_)) changed = true;
  }
  if (changed) painter_.Present();
  // Otherwise nothing changed on the screen: sleep clock_.SecondsToNext(), or until the
  // player does something.
}

void TemplateSession::Tap(double x, double y) {
  if (!adverts_.Tap(x, y)) game_.engine.QueueTap(x, y);
}

void TemplateSession::Key(std::string_view platformKeyName) {
  const KeyBinding* key = KeyByName(platformKeyName);  // or KeyByCode
  if (key == nullptr) return;
  if (key->back) {
    if (!adverts_.Back()) game_.engine.QueueBack();
  } else if (!adverts_.Showing()) {
    // While an advert shows, keys other than back are dropped.
    QueueKeyTap(game_.engine, KeyObject(Game::KeyTaps(), *key));
  }
}

}  // namespace velmora
