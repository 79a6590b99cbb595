// The house advert service: full-screen adverts of the game's own, for hosts with no advert
// network. A load "fetches" in the background for a moment; a shown advert stands above the
// game, which goes on underneath, until the player closes it. The host draws it and hands it
// the taps and back presses meant for it; the game is never called back.
#pragma once

#include <chrono>
#include <functional>

#include "platform/ad_service.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class HouseAdService : public AdService {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  explicit HouseAdService(Clock clock = std::chrono::steady_clock::now)
      : clock_(std::move(clock)) {}

  void Initialise() override { initialised_ = true; }
  void LoadInterstitial() override;
  bool IsInterstitialLoaded() override;
  void ShowInterstitial() override;

  // The game whose record says which game type is being played: an advert never promotes
  // the game the player is in. Without one, every advert takes its turn.
  void Follow(const double* pokertype) { pokertype_ = pokertype; }
  // The viewport the advert fills; its close button stands in the viewport's top-right corner.
  void SetView(const View& view) { view_ = view; }

  // What the host asks each frame.
  bool Showing() const { return showing_; }
  void Draw(Painter& painter) const;
  // The close button, in game-screen pixels: large enough for a finger on a phone.
  Box CloseBox() const;
  // A tap while an advert shows belongs to the advert: true when it was taken (always, while
  // showing); the close button closes it.
  bool Tap(double x, double y);
  // The back key closes a shown advert; true when it was taken.
  bool Back();

  // How long a load takes to complete.
  static constexpr std::chrono::milliseconds kFetchTime{1500};
  static constexpr int kAdvertCount = 3;
  // The close button's size in CSS pixels, and its distance from the viewport's corner.
  static constexpr double kCloseSize = 56, kCloseInset = 12;

 private:
  Clock clock_;
  bool initialised_ = false;
  bool loading_ = false;
  std::chrono::steady_clock::time_point readyAt_{};
  bool showing_ = false;
  int next_ = 0;
  int shown_ = 0;
  const double* pokertype_ = nullptr;
  View view_;
};

}  // namespace velmora
