/*
 * Resets the table and starts each hand. StartNewHand wipes the last hand's results, cards and
 * marks, takes the stake, records and saves it, then arms the DealSpin timer from which the
 * dealing runs. ResetGameScreen sets the state back to one line at one credit, while ClearTable
 * only empties the table and leaves the bet and multipliers alone.
 */
#include "play/table.h"

#include "platform/engine.h"
#include "platform/platform.h"
#include "play/badges.h"
#include "play/card_objects.h"
#include "play/deal_spin.h"
#include "play/win_labels.h"
#include "rules/multipliers.h"
#include "save/save_store.h"
#include "state/denominations.h"
#include "state/game_types.h"
#include "state/global_state.h"
#include "state/hand_stage.h"
#include "state/money.h"
#include "state/player_record.h"

namespace velmora {

namespace {

void ClearSlots(GlobalState& g) {
  g.z.fill(0);
}

void ClearLineResults(GlobalState& g) {
  for (int line = 1; line <= 3; ++line) {
    const LineFields& f = Line(line);
    g.*f.drawwin = 0;
    g.*f.payout = 0;
    g.*f.amount = 0;
  }
  g.aces234 = g.aces = g.twos234 = g.twos = 0;
}

// The lines' win labels and the hold markers.
void RemoveMarks(Engine& e) {
  for (int line = 1; line <= 3; ++line) e.RemoveNamed(WinLabelName(line));
  for (int position = 1; position <= 5; ++position) e.RemoveNamed(HeldButtonName(position));
}

}  // namespace

double Stake(const GlobalState& g) {
  // Three lines at 5 credits of 0.25 make 3.75 dollars.
  return RoundCents(g.lines * g.bpl * g.denom2);
}

void ResetGameScreen(GlobalState& g) {
  const Denomination* d = FindDenomination(g.denom);
  // An unknown denomination falls back to one cent. This has to be set before UpdateCredits, which
  // divides by it.
  g.denom2 = d != nullptr ? d->dollars : 0.01;
  UpdateCredits(g);
  g.showcredits = 1;
  g.lines = 1;
  g.bpl = 1;
  g.ispicking = g.bet = g.win = g.spin = g.same = g.gameover = g.alreadypicked = g.tempwin = 0;
  g.stopped = stopped::kDealing;
  ClearLineResults(g);
  for (int line = 1; line <= 3; ++line) {
    g.*Line(line).multi = 1;
    g.*Line(line).next = 1;
  }
  ClearSlots(g);
}

void StartNewHand(Engine& e) {
  GlobalState& g = e.state();
  g.spin = 1;
  g.stopped = stopped::kDealing;
  g.gameover = 0;
  g.win = 0;
  g.tempwin = 0;
  g.cardpicked = 0;
  ClearLineResults(g);
  CarryMultipliers(g);
  // Slots 6 to 10 double as the hold marks, so this also releases the last hand's holds.
  ClearSlots(g);
  RemoveMarks(e);

  if (g.credit < 50) AddMoney(g.credit, 500);
  // The stake comes from the lines and the bet per line themselves, not from the drawn
  // read-out, which may not have been brought up to date yet.
  g.bet = g.lines * g.bpl;
  const double stake = Stake(g);
  AddMoney(g.credit, -stake);
  UpdateCredits(g);
  AddMoney(g.overall, -stake);
  AddMoney(g.sessionwagered, stake);
  g.spins += 1;
  AddMoney(GameFigure(g), -stake);
  // Comes after the stake has left the credit, since the balance trail adds the stake back to find
  // where it started.
  RecordNewHand(g, stake);
  // Saved before a card is dealt, so the stored figures already carry the stake.
  SaveGroup(e.platform().ini, g, WriteGroup::kNewHand);

  DropBadges(e);
  if (Object* dealSpin = e.Find(DealSpin::kName)) dealSpin->Arm(e, DealSpin::kDealStart, 1);
}

void ClearTable(Engine& e) {
  GlobalState& g = e.state();
  g.gameover = 0;
  g.win = 0;
  g.tempwin = 0;
  ClearSlots(g);
  RemoveMarks(e);
}

}  // namespace velmora
