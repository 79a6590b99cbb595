// GameController: the table's controller. It starts the table, draws the read-outs, watches
// the back key and runs the advert interlude's timers.
#pragma once

#include "platform/engine.h"

namespace velmora {

class GameController : public Object {
 public:
  GameController() : Object("GameController") {}
  void OnScreenStart(Engine& e) override;
  void OnUpdate(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
  void OnDraw(Engine& e, Painter& painter) override;
};

}  // namespace velmora
