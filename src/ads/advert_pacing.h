// The advert pacing: a second after each settled hand, while no advert is ready, the hand is
// counted; the seventh counted hand asks the advert service to load an advert, the ninth asks
// whether one has loaded and starts the count again. Once one is ready, the next hand that
// pays nothing leads into the interlude.
#pragma once

namespace velmora {

class Engine;

// At a hand's settlement: the second before the hand is counted starts again.
void PaceSettledHand(Engine& e);
// DealSpin's pacing timer: the settled hand is counted.
void CountSettledHand(Engine& e);

}  // namespace velmora
