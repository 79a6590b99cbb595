#include "play/deal_spin.h"

#include <algorithm>

#include "play/game_objects.h"
#include "play/settlement.h"
#include "play/table.h"
#include "play/win_labels.h"
#include "rules/classifier.h"
#include "rules/dealing.h"
#include "rules/pay_tables.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

// The pause between two placed cards, by dealing speed 1 (slowest) to 4.
constexpr double kDealingInterval[] = {0.5, 0.25, 0.15, 0.05};

int DealingInterval(const GlobalState& g) {
  const int speed = static_cast<int>(g.speedpick);
  return Frames(kDealingInterval[(speed >= 1 && speed <= 4 ? speed : 2) - 1]);
}

// At most one sound announces the multipliers the lines carry into the hand.
void PlayMultiplierSound(Engine& e) {
  const GlobalState& g = e.state();
  const double top = std::max({g.multi1, g.multi2, g.multi3});
  if (top > 9) {
    PlaySound(e, Multi10_12);
  } else if (top > 3) {
    PlaySound(e, Multi4_8);
  } else if (top > 1) {
    PlaySound(e, Multi2_3);
  }
}

int HeldCount(const GlobalState& g) {
  int held = 0;
  for (int k = 1; k <= 5; ++k) held += g.z[5 + k] != 0;
  return held;
}

// One step of a dealing or drawing run: counts the card and, unless the count ends the run,
// places a card with `pick`. A repeat is drawn again one frame later, uncounted and unheard.
// True when the count has ended the run.
bool PlaceCard(Engine& e, Object& dealSpin, int timer, double endCount,
               void (*pick)(GlobalState&, Random&)) {
  GlobalState& g = e.state();
  g.cardpicked += 1;
  if (g.cardpicked == endCount) {
    g.cardpicked = 0;
    return true;
  }
  pick(g, e.platform().random);
  if (g.same == 1) {
    g.same = 0;
    g.cardpicked -= 1;
    dealSpin.Arm(e, timer, 1);
  } else {
    PlaySound(e, CardShowingSound);
    dealSpin.Arm(e, timer, DealingInterval(g));
  }
  return false;
}

}  // namespace

DealSpin::DealSpin(const HandOffs& handOffs) : Object(kName, &Pic(sDealSpin)), handOffs_(handOffs) {
  takesTaps = true;
}

void DealSpin::OnTap(Engine& e) {
  GlobalState& g = e.state();
  if (!(g.ispicking == 0 || g.stopped == stopped::kHolding)) return;
  if (g.spin != 0 && handOffs_.holdBackTheDraw(e)) return;
  PlaySound(e, MenuSelect);
  g.ispicking = 1;
  picture = &SameSizeAs(sDrawSpin, picture);
  frame = 1;
  frameSpeed = 0;
  if (g.spin == 0) {
    StartNewHand(e);
  } else {
    RemoveDealtWinner(e);
    g.spin = 2;
    g.stopped = stopped::kDrawing;
    g.drawwin1 = 0;
    Arm(e, kDrawStart, 1);
  }
}

void DealSpin::OnUpdate(Engine& e) {
  const GlobalState& g = e.state();
  if (g.ispicking == 0 || g.gameover == 1) {
    // The button keeps the size the view gave it, whichever face it shows.
    if (const PictureInfo& deal = SameSizeAs(sDealSpin, picture); picture != &deal) {
      picture = &deal;
      frame = 0;
    }
    frameSpeed = 0.1;
  } else {
    picture = &SameSizeAs(sDrawSpin, picture);
    frame = g.stopped == stopped::kHolding ? 0 : 1;
    frameSpeed = 0;
  }
}

void DealSpin::OnTimer(Engine& e, int timer) {
  GlobalState& g = e.state();
  switch (timer) {
    case kDealStart:
      Arm(e, kDealLoop, DealingInterval(g));
      PlayMultiplierSound(e);
      break;
    case kDealLoop:
      if (PlaceCard(e, *this, kDealLoop, 6, Pick5Cards)) Arm(e, kHoldStart, 1);
      break;
    case kHoldStart:
      g.stopped = stopped::kHolding;
      Arm(e, kPreview, 1);
      break;
    case kPreview:
      StopSound(e, CardShowingSound);
      InitialWin(g);
      if (g.drawwin1 != 0) {
        PlaySound(e, InitialDrawWin);
        InitialWinCalcs(g);
        // Announced only while the player can still hold and has held nothing yet: a DRAW in
        // the frame before the preview has already thrown the dealt hand away, and a hold
        // tapped in the first frame of holding has already taken the announcement down.
        if (g.stopped == stopped::kHolding && HeldCount(g) == 0) ShowDealtWinner(e);
      }
      break;
    case kAdvertPacing:
      handOffs_.countSettledHand(e);
      break;
    case kDrawStart:
      if (HeldCount(g) == 5) {
        g.stopped = stopped::kDrawn;
        Arm(e, kSettle, 1);
        break;
      }
      for (int k = 1; k <= 5; ++k) {
        if (g.z[5 + k] != 0) continue;
        g.z[15 + k] = g.z[k];
        g.z[k] = 0;
      }
      g.alreadypicked = HeldCount(g) * g.lines;
      Arm(e, kDrawLoop, 1);
      break;
    case kDrawLoop:
      // Every active line's empty places, and never a card for a line not played.
      if (PlaceCard(e, *this, kDrawLoop, 5 * g.lines + 1 - g.alreadypicked, Pick15Cards)) {
        g.alreadypicked = 0;
        Arm(e, kDrawEnd, 1);
      }
      break;
    case kDrawEnd:
      g.stopped = stopped::kDrawn;
      Arm(e, kSettle, 1);
      break;
    case kSettle:
      SettleHand(e, handOffs_);
      break;
    case kCredit:
      CreditWin(e);
      break;
    case kCountUp:
      CountUpStep(e, *this);
      break;
    case kLabels:
      ShowWinLabels(e);
      break;
    default:
      break;
  }
}

}  // namespace velmora
