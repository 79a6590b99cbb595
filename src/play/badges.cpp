#include "play/badges.h"

#include "play/game_objects.h"
#include "play/table_places.h"
#include "rules/multipliers.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

constexpr int kRestingFrame = 3;

PictureId BadgePicture(int multiplier) {
  switch (multiplier) {
    case 2:
      return sTimes2;
    case 3:
      return sTimes3;
    case 4:
      return sTimes4;
    case 7:
      return sTimes7;
    case 8:
      return sTimes8;
    case 10:
      return sTimes10;
    case 11:
      return sTimes11;
    default:
      return sTimes12;
  }
}

class Badge : public Object {
 public:
  explicit Badge(int multiplier) : Object(BadgeName(multiplier), &Pic(BadgePicture(multiplier))) {
    takesTouches = true;
  }

  // A deal sets the badge falling. A badge still falling when the next deal comes announced
  // a hand that is already over, and would come to rest where that deal's own badge will:
  // it goes at once, as a resting one goes when the deal knocks it onto its Stopper.
  void Drop(Engine& e) {
    if (dropped_ && speed != 0) {
      e.Remove(*this);
      return;
    }
    dropped_ = true;
    speed = 4;
    direction = 270;
    frameSpeed = 0.1;
  }

  void OnAnimationEnd(Engine&) override {
    frame = kRestingFrame;
    frameSpeed = 0;
  }

  void OnTouch(Engine& e, Object& other) override {
    if (other.name != "Stopper") return;
    const GlobalState& g = e.state();
    if (g.stopped == stopped::kDealing && g.cardpicked == 0) {
      e.Remove(*this);
      return;
    }
    // Put back where it stood before this frame's motion, so that it rests just above the
    // Stopper without touching it until a deal sets it falling again.
    speed = 0;
    x = prevX;
    y = prevY;
  }

 private:
  bool dropped_ = false;
};

}  // namespace

void CreateBadge(Engine& e, int multiplier, int line) {
  const Spot spot = BadgeSpot(line);
  e.Create<Badge>(spot.x, spot.y, multiplier);
}

void DropBadges(Engine& e) {
  e.ForEach([&e](Object& o) {
    if (auto* badge = dynamic_cast<Badge*>(&o)) badge->Drop(e);
  });
}

}  // namespace velmora
