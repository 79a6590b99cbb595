// MainController: the menu's title colour, its rotating statistics line and their timers.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace velmora {

class MainController : public Object {
 public:
  static constexpr std::string_view kName = "MainController";

  enum Timer : int {
    kTitleColour = 0,     // the title's colour flips
    kStatisticsLine = 2,  // the next statistics line
  };

  MainController() : Object(kName) {}
  void OnScreenStart(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
  void OnDraw(Engine& e, Painter& painter) override;

 private:
  const char* startNotice_ = nullptr;  // what this menu says of the save found at start
};

}  // namespace velmora
