#include "ads/advert_pacing.h"

#include "play/deal_spin.h"
#include "play/game_objects.h"

namespace velmora {

namespace {

constexpr int kLoadAt = 7;
constexpr int kAskAt = 9;

}  // namespace

void PaceSettledHand(Engine& e) {
  if (e.state().adisready != 0) return;
  // Armed again when a hand settles within a second of the last, which then goes uncounted.
  if (Object* dealSpin = e.Find(DealSpin::kName))
    dealSpin->Arm(e, DealSpin::kAdvertPacing, Frames(1));
}

void CountSettledHand(Engine& e) {
  GlobalState& g = e.state();
  AdService& ads = e.platform().ads;
  g.wonahand += 1;
  if (g.wonahand == kLoadAt) ads.LoadInterstitial();
  if (g.wonahand == kAskAt) {
    g.wonahand = 0;
    if (ads.IsInterstitialLoaded()) g.adisready = 1;
  }
}

}  // namespace velmora
