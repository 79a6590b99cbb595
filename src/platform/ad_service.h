// AdService: the interstitial-advert service. The game only asks; nothing here waits or
// calls the game back.
#pragma once

namespace velmora {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialise() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void ShowInterstitial() = 0;
};

// For builds that want no adverts: nothing is ever loaded.
class NoAdService : public AdService {
 public:
  void Initialise() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialLoaded() override { return false; }
  void ShowInterstitial() override {}
};

}  // namespace velmora
