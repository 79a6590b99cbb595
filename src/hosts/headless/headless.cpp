/*
 * Taking a queued card leaves the seeded generator where it stood, and every query for a loaded
 * advert is logged with its answer.
 */
#include "hosts/headless/headless.h"

namespace velmora {

int ScriptedRandom::Card() {
  if (!queued.empty()) {
    const int card = queued.front();
    queued.pop_front();
    return card;
  }
  return SystemRandom::Card();
}

bool ScriptedAds::IsInterstitialLoaded() {
  calls.push_back(ready ? "IsInterstitialLoaded yes" : "IsInterstitialLoaded no");
  return ready;
}

}  // namespace velmora
