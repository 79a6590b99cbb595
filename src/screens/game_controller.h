// GameController: the table's controller. It starts the table, draws the read-outs, watches
// the back key and runs the advert interlude's timers.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace velmora {

class GameController : public Object {
 public:
  static constexpr std::string_view kName = "GameController";

  // The advert interlude's timers; the others are free.
  enum Timer : int {
    kInterludeStart = 3,  // the summary and the continue button laid over the table
    kShowAdvert = 4,      // the advert shown, a while after the continue tap
    kInterludeEnd = 5,    // the interlude taken away and the hand ended
  };

  GameController() : Object(kName) {}
  void OnScreenStart(Engine& e) override;
  void OnUpdate(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
  void OnDraw(Engine& e, Painter& painter) override;
};

}  // namespace velmora
