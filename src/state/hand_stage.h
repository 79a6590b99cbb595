// The stage of the hand at the table, as `stopped` records it. Taps and read-outs test these
// stages; DealSpin's timers and the table's operations move the hand from one to the next.
#pragma once

namespace velmora::stopped {

// No hand yet, or the five cards of a new hand are being dealt.
inline constexpr double kDealing = 0;
// The dealt hand waits for holds and the DRAW press.
inline constexpr double kHolding = 6;
// DRAW was pressed: the cards not held go and the lines are completed.
inline constexpr double kDrawing = 7;
// Every line is complete; the hand is settled and its win counted up.
inline constexpr double kDrawn = 12;

}  // namespace velmora::stopped
