// HouseAdverts: an advert service whose adverts the host itself puts on the screen, for hosts
// with no advert network. A shown advert stands above the game, which goes on underneath;
// the host hands it the taps and back presses meant for it and paints it over the game's
// frame. The game makes its own (Game::MakeHouseAdverts); the host kit shows them.
#pragma once

#include <chrono>
#include <functional>

#include "platform/ad_service.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class HouseAdverts : public AdService {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Asked, when an advert is shown, which game type is being played: an advert never
  // promotes the game the player is in. Without it, every advert takes its turn.
  virtual void Follow(std::function<int()> gameType) = 0;
  // The viewport the advert fills.
  virtual void SetView(const View& view) = 0;

  // What the host asks each frame.
  virtual bool Showing() const = 0;
  virtual void Draw(Painter& painter) const = 0;
  // The close button, in game-screen pixels.
  virtual Box CloseBox() const = 0;
  // A tap while an advert shows belongs to the advert: true when it was taken.
  virtual bool Tap(double x, double y) = 0;
  // The back key closes a shown advert; true when it was taken.
  virtual bool Back() = 0;
};

}  // namespace velmora
