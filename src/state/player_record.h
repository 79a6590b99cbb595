// The player's record beyond the statistics line: by game type, the hands, the money staked
// and won, how each line ended and the bets played; how the player's holds compare with the
// best hold; and this run's balance hand by hand.
#pragma once

#include <array>
#include <vector>

#include "state/game_type_count.h"
#include "state/mistakes.h"

namespace velmora {

// How each line ends: one entry a hand category, 0 (no win) to 14.
inline constexpr int kFinalCategories = 15;
// The bets per line a line may be played at, in the order of their slots.
inline constexpr double kBetLevels[] = {1, 2, 3, 4, 5, 10};
inline constexpr int kBetLevelCount = 6;

// The slot of a bet per line in kBetLevels, or -1.
int BetSlot(double bpl);

struct GameRecord {
  double hands = 0;                               // hands dealt
  double wagered = 0;                             // dollars staked
  double won = 0;                                 // dollars won
  std::array<double, kFinalCategories> finals{};  // lines ended in each category
  std::array<double, kBetLevelCount> betlines{};  // lines played at each bet per line
  std::array<double, 3> toplines{};               // hands played at 10 a line on 1, 2 and 3 lines
};

// The hold the player drew with, weighed when DRAW was pressed, against the best hold; the
// values are the credits each can expect. Counted when the hand is settled, so that a hand
// left unfinished counts nowhere.
struct HoldJudgement {
  bool judged = false;
  int hold = 0;
  int best = 0;
  double value = 0;
  double bestValue = 0;
  double stake = 0;  // credits staked on the hand, all lines together
  Mistake hand;      // the hand as the log keeps it, should the hold not be the best
};

// Two holds whose worths differ by no more than this are equally good.
inline constexpr double kHoldHair = 1e-9;

struct PlayerRecord {
  std::array<GameRecord, kGameTypeCount + 1> games{};  // by game type 1..kGameTypeCount
  double judged = 0;                                   // holds weighed at the DRAW press
  double besthold = 0;                                 // of those, holds as good as the best hold
  double givenup = 0;                                  // credits the other holds gave up, summed
  // The same holds' losses as shares of their hand's stake, which add up alike whatever the
  // denomination, and how many holds they are (those since the record kept them).
  double givenupshare = 0;
  double sharedholds = 0;
  double toldtenaline = 0;  // 1 once the table has said what 10 a line buys
  HoldJudgement pending;    // this hand's, until it is settled
  MistakeLog mistakes;      // the last hands not held the best way
};

// The balance after each hand of this run, the balance it started from first; the last
// kTrailHands hands at most.
inline constexpr std::size_t kTrailHands = 500;
using BalanceTrail = std::vector<double>;

struct GlobalState;

// A hand dealt at `stake` dollars, taken from the balance already.
void RecordNewHand(GlobalState& g, double stake);
// A hand whose lines are classified and paid: how each played line ended, and its hold.
void RecordSettlement(GlobalState& g);
// The win of a settled hand, `won` dollars, added to the balance already.
void RecordWin(GlobalState& g, double won);

}  // namespace velmora
