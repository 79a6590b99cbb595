#include "ads/interlude.h"

#include <string>

#include "play/game_objects.h"
#include "play/settlement.h"
#include "state/money.h"

namespace velmora {

namespace {

// The interlude lies over everything on the table.
constexpr int kOverlayDepth = -20;

constexpr std::string_view kAdSpinnerName = "AdSpinner";

// The veil's own picture covers the screen; on a view wider or taller than the screen the
// room around it, with the controls standing there, is veiled alike.
constexpr Colour kVeil = 0x080000;  // blue-green-red: the veil's near-black blue
constexpr double kOpacity = 0.72;

void VeilTheRoomAround(Engine& e, Painter& painter) {
  const Box& a = e.view().area;
  const double h = a.bottom - a.top;
  if (a.left < 0) painter.FillRoundRect(a.left, a.top, -a.left, h, 0, kVeil, kOpacity);
  if (a.right > kScreenWidth)
    painter.FillRoundRect(kScreenWidth, a.top, a.right - kScreenWidth, h, 0, kVeil, kOpacity);
  if (a.top < 0) painter.FillRoundRect(0, a.top, kScreenWidth, -a.top, 0, kVeil, kOpacity);
  if (a.bottom > kScreenHeight)
    painter.FillRoundRect(0, kScreenHeight, kScreenWidth, a.bottom - kScreenHeight, 0, kVeil,
                          kOpacity);
}

class AdTransparent : public Object {
 public:
  AdTransparent() : Object(kAdTransparentName, &Pic(sAdTransparent)) { depth = kOverlayDepth; }

  void OnDraw(Engine& e, Painter& painter) override {
    if (e.view().Cut()) {
      // A table cut into pieces is veiled whole, wherever its pieces stand.
      const Box& a = e.view().area;
      painter.FillRoundRect(a.left, a.top, a.right - a.left, a.bottom - a.top, 0, kVeil, kOpacity);
    } else {
      VeilTheRoomAround(e, painter);
      Object::OnDraw(e, painter);
    }
    // Once the player has gone on, only the veil and the waiting picture remain.
    if (e.Find(kAdSpinnerName) != nullptr) return;
    GlobalState& g = e.state();
    painter.Text(2, kOrange, 480, 230, "CURRENT SESSION");
    painter.Text(
        2, kWhite, 480, 280,
        "WAGERED: $" + NumberText(g.sessionwagered) + "     WON: $" + NumberText(g.sessionmoney));
    g.sessionpercent = g.sessionwagered > 0 ? g.sessionmoney / g.sessionwagered * 100 : 0;
    painter.Text(2, kYellow, 480, 310, "PAYBACK PERCENTAGE: " + NumberText(g.sessionpercent) + "%");
  }
};

class AdSpinner : public Object {
 public:
  AdSpinner() : Object(kAdSpinnerName, &Pic(sAdSpinner)) {
    depth = kOverlayDepth - 1;
    frameSpeed = 0.25;
  }
};

class AdContinue : public Object {
 public:
  // The carrier is found by its name at the tap, since it may have gone by then.
  explicit AdContinue(std::string_view carrier)
      : Object("AdContinue", &Pic(sAdContinue)), carrier_(carrier) {
    depth = kOverlayDepth - 1;
    takesTaps = true;
  }

  void OnTap(Engine& e) override {
    e.Remove(*this);
    e.Create<AdSpinner>(480, 320);
    if (Object* carrier = e.Find(carrier_)) carrier->Arm(e, kShowAdvert, Frames(1.5));
  }

 private:
  std::string_view carrier_;
};

}  // namespace

bool StartInterludeIfReady(Engine& e, Object* carrier) {
  if (e.state().adisready != 1) return false;
  if (carrier != nullptr) carrier->Arm(e, kInterludeStart, 1);
  return true;
}

void RunInterludeTimer(Engine& e, Object& carrier, int timer) {
  switch (timer) {
    case kInterludeStart:
      e.state().adisready = 0;
      e.Create<AdTransparent>(0, 0);
      e.Create<AdContinue>(400, 370, carrier.name);
      break;
    case kShowAdvert:
      e.platform().ads.ShowInterstitial();
      carrier.Arm(e, kInterludeEnd, Frames(0.5));
      break;
    case kInterludeEnd:
      e.RemoveNamed(kAdTransparentName);
      e.RemoveNamed(kAdSpinnerName);
      EndHand(e);
      break;
    default:
      break;
  }
}

}  // namespace velmora
