#include "play/settlement.h"

#include <algorithm>

#include "play/badges.h"
#include "play/deal_spin.h"
#include "play/game_objects.h"
#include "play/hand_offs.h"
#include "play/win_labels.h"
#include "rules/classifier.h"
#include "rules/multipliers.h"
#include "rules/pay_tables.h"
#include "save/save_store.h"
#include "state/game_types.h"
#include "state/money.h"
#include "state/player_record.h"

namespace velmora {

namespace {

// The pause before the next count-up step, by the size of the win in credits.
int CountUpDelay(double tempwin) {
  if (tempwin < 11) return Frames(1.0 / 8);
  if (tempwin < 50) return Frames(1.0 / 12);
  if (tempwin < 150) return Frames(1.0 / 25);
  return 1;
}

}  // namespace

void EndHand(Engine& e) {
  GlobalState& g = e.state();
  g.gameover = 1;
  g.ispicking = 0;
  g.spin = 0;
}

void SettleHand(Engine& e, const HandOffs& handOffs) {
  GlobalState& g = e.state();
  for (int line = 1; line <= 3; ++line) {
    // Each line is classified and paid before the next is classified, since the
    // four-of-a-kind flags are shared by the lines.
    if (line <= g.lines) PayoutLine(g, line);
    if (line == 1 && g.drawwin1 == 0) continue;
    CalculateWinnings(g, line);
    const int next = static_cast<int>(g.*Line(line).next);
    if (!BadgeName(next).empty()) CreateBadge(e, next, line);
  }
  RecordSettlement(g);

  handOffs.handSettled(e);

  if (g.drawwin1 == 0 && g.drawwin2 == 0 && g.drawwin3 == 0) {
    g.gooseeggs += 1;
    SaveGroup(e.platform().ini, g, WriteGroup::kNoLinePaid);
    // With an advert ready the interlude ends the hand, once the player has seen it.
    if (!handOffs.takeOverLosingHand(e)) EndHand(e);
    return;
  }
  g.tempwin = g.amount1 + g.amount2 + g.amount3;
  AddMoney(g.sessionmoney, g.tempwin * g.denom2);
  if (Object* dealSpin = e.Find(DealSpin::kName))
    for (int timer : {DealSpin::kCredit, DealSpin::kCountUp, DealSpin::kLabels})
      dealSpin->Arm(e, timer, 1);
}

void CreditWin(Engine& e) {
  GlobalState& g = e.state();
  double won = RoundCents(g.tempwin * g.denom2);
  // The balance stops at the ceiling: the win is what it can still take, and the WIN
  // read-out counts up to that.
  if (const double room = RoundCents(kMoneyCeiling - g.credit); won > room) {
    won = std::max(room, 0.0);
    g.tempwin = won / g.denom2;
  }
  g.wins += 1;
  if (g.bestwin < won) g.bestwin = won;
  AddMoney(g.credit, won);
  UpdateCredits(g);
  AddMoney(g.overall, won);
  AddMoney(GameFigure(g), won);
  RecordWin(g, won);
  SaveGroup(e.platform().ini, g, WriteGroup::kLinePaid);
}

void CountUpStep(Engine& e, Object& dealSpin) {
  GlobalState& g = e.state();
  const bool big = g.tempwin >= 250;
  const Sound sound = big ? WinningLongSong : WinningCountUp;
  if (!SoundPlaying(e, sound)) PlaySound(e, sound);
  g.win = std::min(g.win + (big ? 2 : 1), g.tempwin);
  if (g.win >= g.tempwin) {
    StopSound(e, WinningCountUp);
    StopSound(e, WinningLongSong);
    PlaySound(e, WinningEndTone);
    EndHand(e);
    return;
  }
  dealSpin.Arm(e, DealSpin::kCountUp, CountUpDelay(g.tempwin));
}

void ShowWinLabels(Engine& e) {
  GlobalState& g = e.state();
  for (int line = 1; line <= 3; ++line)
    if (g.*Line(line).drawwin > 0) CreateWinLabel(e, line);
}

void CreditPendingWin(Engine& e) {
  Object* dealSpin = e.Find(DealSpin::kName);
  if (dealSpin == nullptr || !dealSpin->Armed(DealSpin::kCredit)) return;
  // Disarming keeps the timer from crediting the same win a second time.
  dealSpin->Disarm(DealSpin::kCredit);
  CreditWin(e);
}

}  // namespace velmora
