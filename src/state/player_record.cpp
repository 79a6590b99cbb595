/*
 * Books each hand into the player's record in up to three calls. The deal counts the hand and
 * clears the pending judgement, settlement counts line endings and books that judgement, and a win
 * corrects the balance noted at the deal. Without a valid game type only the per-game figures are
 * skipped.
 */
#include "state/player_record.h"

#include "state/global_state.h"
#include "state/money.h"

namespace velmora {

int BetSlot(double bpl) {
  for (int b = 0; b < kBetLevelCount; ++b)
    if (kBetLevels[b] == bpl) return b;
  return -1;
}

namespace {

// The record of the game type at the table; none while its number names no game type.
GameRecord* TableGame(GlobalState& g) {
  const int t = static_cast<int>(g.pokertype);
  return t >= 1 && t <= kGameTypeCount ? &g.record.games[t] : nullptr;
}

}  // namespace

void RecordNewHand(GlobalState& g, double stake) {
  g.sessionhands += 1;
  // Settlement leaves the judgement in place, so it must be cleared here or it could count twice.
  g.record.pending = {};
  if (GameRecord* game = TableGame(g)) {
    game->hands += 1;
    AddMoney(game->wagered, stake);
    if (const int slot = BetSlot(g.bpl); slot >= 0) game->betlines[slot] += g.lines;
    if (g.bpl == kBetLevels[kBetLevelCount - 1] && g.lines >= 1 && g.lines <= 3)
      game->toplines[static_cast<int>(g.lines) - 1] += 1;
  }
  BalanceTrail& trail = g.balancetrail;
  // The stake has already left the credit: 95 after staking 5 starts the trail at 100, then 95.
  if (trail.empty()) trail.push_back(RoundCents(g.credit + stake));
  trail.push_back(g.credit);
  if (trail.size() > kTrailHands + 1) trail.erase(trail.begin());
}

void RecordSettlement(GlobalState& g) {
  if (GameRecord* game = TableGame(g)) {
    for (int line = 1; line <= g.lines && line <= 3; ++line) {
      const int c = static_cast<int>(g.*Line(line).drawwin);
      if (c >= 0 && c < kFinalCategories) game->finals[c] += 1;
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
    // Losing 2 credits of 10 staked adds 0.2; a zero stake has no share.
    if (j.stake > 0) {
      r.givenupshare += lost / j.stake;
      r.sharedholds += 1;
    }
    Mistake m = j.hand;
    m.hold = j.hold;
    m.best = j.best;
    m.cost = lost;
    r.mistakes.Add(m);
  }
}

void RecordWin(GlobalState& g, double won) {
  if (GameRecord* game = TableGame(g)) AddMoney(game->won, won);
  // Overwrites the deal's entry, keeping one per hand.
  if (!g.balancetrail.empty()) g.balancetrail.back() = g.credit;
}

}  // namespace velmora
