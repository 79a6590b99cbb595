// DealSpin: the DEAL/DRAW button, and the sequencer whose timers run each hand.
#pragma once

#include "platform/engine.h"

namespace velmora {

class DealSpin : public Object {
 public:
  DealSpin();
  void OnTap(Engine& e) override;
  void OnUpdate(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;
};

}  // namespace velmora
