// The house advert service: full-screen adverts of the game's own, for hosts with no advert
// network. A load "fetches" in the background for a moment; a shown advert stands above the
// game, which goes on underneath, until the player closes it. The host draws it and hands it
// the taps and back presses meant for it; the game is never called back.
#pragma once

#include <chrono>
#include <functional>

#include "platform/house_adverts.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class HouseAdService : public HouseAdverts {
 public:
  explicit HouseAdService(Clock clock = std::chrono::steady_clock::now)
      : clock_(std::move(clock)) {}

  void Initialise() override { initialised_ = true; }
  void LoadInterstitial() override;
  bool IsInterstitialLoaded() override;
  void ShowInterstitial() override;

  void Follow(std::function<int()> gameType) override { gameType_ = std::move(gameType); }
  // Its close button stands in the viewport's top-right corner.
  void SetView(const View& view) override { view_ = view; }

  bool Showing() const override { return showing_; }
  void Draw(Painter& painter) const override;
  // Large enough for a finger on a phone.
  Box CloseBox() const override;
  // Always taken while showing; the close button closes it.
  bool Tap(double x, double y) override;
  bool Back() override;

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
  std::function<int()> gameType_;
  View view_;
};

}  // namespace velmora
