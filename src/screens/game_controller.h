// GameController: the table's controller. It starts the table, draws the read-outs, watches
// the back key and carries the advert interlude's timers (ads/interlude.h); its others are
// free.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace velmora {

class GameController : public Object {
 public:
  static constexpr std::string_view kName = "GameController";

  GameController() : Object(kName) {}
  void OnScreenStart(Engine& e) override;
  void OnUpdate(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
  void OnDraw(Engine& e, Painter& painter) override;
};

// A hand that paid nothing leads into the interlude while an advert is ready: true when it
// does, and the interlude will end the hand.
bool LeadIntoInterlude(Engine& e);

}  // namespace velmora
