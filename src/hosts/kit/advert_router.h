// AdvertRouter: the advert service a host lends the game, and how every host puts the house
// adverts in front of the player. A shown advert stands above the game, whose frames go on
// underneath; while it shows, every tap and the back key are the advert's and none reaches
// the game; and the host's picture is the game's last frame with the advert painted over it,
// painted on the frame it comes and once more, without it, on the frame it goes: the game's
// frames in between are kept but not painted, since the advert covers them whole.
#pragma once

#include <functional>
#include <memory>

#include "platform/ad_service.h"
#include "platform/engine.h"
#include "platform/house_adverts.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class AdvertRouter {
 public:
  // The game's own house adverts (Game::MakeHouseAdverts); or, with none, no adverts at all
  // (the service never has one loaded).
  explicit AdvertRouter(std::unique_ptr<HouseAdverts> house);
  AdvertRouter(const AdvertRouter&) = delete;
  AdvertRouter& operator=(const AdvertRouter&) = delete;

  // What the game is handed as its advert service.
  AdService& service() {
    if (house_ != nullptr) return *house_;
    return none_;
  }

  // Which game type is being played, asked when an advert is shown.
  void Follow(std::function<int()> gameType);
  // Lays the adverts out for the host's view of the screen.
  void SetView(const View& view);

  bool Showing() const;
  // Where a shown advert's close button stands, in game-screen pixels; empty without adverts.
  Box CloseBox() const;

  // A tap at a game-screen point; true when the advert took it (always, while it shows).
  bool Tap(double x, double y);
  // The back key; true when the advert took it.
  bool Back();

  // After each game frame: paints the advert over the game's frame when it comes, and the
  // game's frame whole on the frame it goes. True when the host's picture changed, the
  // game's own painting included, so that the host presents it.
  bool AfterFrame(Engine& engine, Painter& painter);
  // The last picture again (a resized or uncovered window): the game's frame and the advert.
  void Repaint(Engine& engine, Painter& painter);

 private:
  void Draw(Painter& painter) const;

  std::unique_ptr<HouseAdverts> house_;
  NoAdService none_;
  // An advert stood over the last picture painted.
  bool over_ = false;
  // The advert was closed since then.
  bool closed_ = false;
};

}  // namespace velmora
