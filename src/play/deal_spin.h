// DealSpin: the DEAL/DRAW button, and the sequencer whose timers run each hand.
#pragma once

#include <string_view>

#include "platform/engine.h"
#include "play/hand_offs.h"

namespace velmora {

class DealSpin : public Object {
 public:
  static constexpr std::string_view kName = "DealSpin";

  // The timers that run a hand.
  enum Timer : int {
    kDealStart = 0,     // the multipliers announced, the first card's pause begun
    kDealLoop = 1,      // one dealt card
    kHoldStart = 2,     // the hand waits for holds
    kPreview = 3,       // the dealt hand classified and, when it pays, announced
    kAdvertPacing = 4,  // a settled hand counted for the advert pacing
    kDrawStart = 5,     // the cards not held thrown away
    kDrawLoop = 6,      // one drawn card
    kDrawEnd = 7,       // every line complete
    kSettle = 8,        // the lines classified and paid
    kCredit = 9,        // the win credited and saved
    kCountUp = 10,      // one step of the WIN read-out's count-up
    kLabels = 11,       // the lines' win labels shown
  };

  explicit DealSpin(const HandOffs& handOffs);
  void OnTap(Engine& e) override;
  void OnUpdate(Engine& e) override;
  void OnTimer(Engine& e, int timer) override;

 private:
  const HandOffs& handOffs_;
};

}  // namespace velmora
