// MainController: the menu's title colour, its rotating statistics line and their timers.
#pragma once

#include "platform/engine.h"

namespace velmora {

class MainController : public Object {
 public:
  MainController() : Object("MainController") {}
  void OnScreenStart(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
  void OnDraw(Engine& e, Painter& painter) override;
};

}  // namespace velmora
