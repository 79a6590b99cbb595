/*
 * Keeps the player's statistics at three moments of a hand: the stake taken, the lines settled,
 * the win credited. RecordNewHand and RecordWin read the credit as it stands, so the money must
 * move before they are called. A game type out of range skips the per-game tallies only.
 */
#include "play/player_record.h"

#include "play/global_state.h"
#include "play/money.h"

namespace velmora {

int BetSlot(double bpl) {
  for (int b = 0; b < kBetLevelCount; ++b)
    if (kBetLevels[b] == bpl) return b;
  return -1;
}

void RecordNewHand(GlobalState& g, double stake) {
  g.sessionhands += 1;
  g.record.pending = {};
  const int t = static_cast<int>(g.pokertype);
  if (t >= 1 && t <= kGameTypeCount) {
    GameRecord& game = g.record.games[t];
    game.hands += 1;
    AddMoney(game.wagered, stake);
    if (const int slot = BetSlot(g.bpl); slot >= 0) game.betlines[slot] += g.lines;
  }
  BalanceTrail& trail = g.balancetrail;
  // The first hand also records the balance before its stake: a credit of 495 after a stake of 5
  // starts the trail 500, 495.
  if (trail.empty()) trail.push_back(RoundCents(g.credit + stake));
  trail.push_back(g.credit);
  if (trail.size() > kTrailHands + 1) trail.erase(trail.begin());
}

void RecordSettlement(GlobalState& g) {
  const int t = static_cast<int>(g.pokertype);
  if (t >= 1 && t <= kGameTypeCount) {
    GameRecord& game = g.record.games[t];
    for (int line = 1; line <= g.lines && line <= 3; ++line) {
      const int c = static_cast<int>(g.*Line(line).drawwin);
      if (c >= 0 && c < kFinalCategories) game.finals[c] += 1;
    }
  }
  const HoldJudgement& j = g.record.pending;
  if (!j.judged) return;
  PlayerRecord& r = g.record;
  r.judged += 1;
  const double lost = j.bestValue - j.value;
  if (lost <= kHoldHair) {
    r.besthold += 1;
  } else {
    r.givenup += lost;
  }
}

void RecordWin(GlobalState& g, double won) {
  const int t = static_cast<int>(g.pokertype);
  if (t >= 1 && t <= kGameTypeCount) AddMoney(g.record.games[t].won, won);
  // The win replaces the hand's own point, so a hand adds one point whether it pays or not.
  if (!g.balancetrail.empty()) g.balancetrail.back() = g.credit;
}

}  // namespace velmora
