// AdvertRouter: how every host puts the game's house adverts in front of the player. A shown
// advert stands above the game, whose frames go on underneath; while it shows, every tap and
// the back key are the advert's and none reaches the game; and the host's picture is the
// game's last frame with the advert painted over it, painted afresh on each frame it shows
// and once more on the frame it goes.
#pragma once

#include "ads/house_ads.h"
#include "platform/engine.h"
#include "platform/painter.h"

namespace velmora {

class AdvertRouter {
 public:
  // `house` may be null: a build without adverts routes nothing.
  explicit AdvertRouter(HouseAdService* house) : house_(house) {}

  bool Showing() const { return house_ != nullptr && house_->Showing(); }

  // A tap at a game-screen point; true when the advert took it (always, while it shows).
  bool Tap(double x, double y);
  // The back key; true when the advert took it.
  bool Back();

  // After each game frame: paints the advert over the game's frame while it shows, and the
  // game's frame whole on the frame it goes. True when the host's picture changed, the
  // game's own painting included, so that the host presents it.
  bool AfterFrame(Engine& engine, Painter& painter);
  // The last picture again (a resized or uncovered window): the game's frame and the advert.
  void Repaint(Engine& engine, Painter& painter);

 private:
  void Draw(Painter& painter) const;

  HouseAdService* house_;
  // An advert stood over the last picture painted.
  bool over_ = false;
};

}  // namespace velmora
