// Where the sequence of a hand hands over to the parts of the game built on top of it, which
// the table fills in when it makes DealSpin: the trainer may hold a DRAW back, the advert
// pacing counts the settled hands, and a hand that paid nothing may lead into the advert
// interlude, which then ends it.
#pragma once

namespace velmora {

class Engine;

struct HandOffs {
  // At an accepted DRAW press, before the draw: true when the press is held back.
  bool (*holdBackTheDraw)(Engine& e);
  // At every settlement, paying or not.
  void (*handSettled)(Engine& e);
  // DealSpin's advert-pacing timer.
  void (*countSettledHand)(Engine& e);
  // A hand that paid nothing: true when the hand is taken over and will be ended elsewhere.
  bool (*takeOverLosingHand)(Engine& e);
};

}  // namespace velmora
