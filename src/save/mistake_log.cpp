/*
 * Packs each logged mistake into three numbers and checks them strictly on the way back, since a
 * save file can be damaged or edited. PackMistake and UnpackMistake are mirror images and must
 * change together. Reading takes the count first, because it tells which slot is the newest, then
 * walks back through older slots until one fails.
 */
#include "save/mistake_log.h"

#include <cmath>
#include <string>

#include "platform/ini_store.h"
#include "rules/multipliers.h"
#include "save/record_store.h"
#include "state/game_type_count.h"
#include "state/money.h"
#include "state/player_record.h"

namespace velmora {

namespace {

constexpr std::string_view kLoggedKey = "mistakes";
constexpr int kCardBase = 53;
// The packed play's digits, lowest first: game type, bet per line, lines, the three
// multipliers, the hold and the best hold.
constexpr int kPlayBases[] = {4, 11, 4, 13, 13, 13, 32, 32};

// Slots count from 0 but keys from 1: slot 0 with "cards" gives "mistake1cards".
std::string Key(int slot, std::string_view what) {
  return "mistake" + std::to_string(slot + 1) + std::string(what);
}

bool IsWhole(double v, double below) {
  return std::isfinite(v) && v >= 0 && v < below && v == std::floor(v);
}

bool IsMultiplier(int m) {
  for (int allowed : kMultiplierValues)
    if (m == allowed) return true;
  return false;
}

}  // namespace

MistakeNumbers PackMistake(const Mistake& m) {
  MistakeNumbers n;
  // Going from the last card down leaves place 1 as the lowest digit, the first that UnpackMistake
  // peels off.
  for (int k = 4; k >= 0; --k) n.cards = n.cards * kCardBase + m.dealt[k];
  const int digits[] = {m.pokertype, m.bpl,       m.lines, m.multis[0],
                        m.multis[1], m.multis[2], m.hold,  m.best};
  // Game type 1 at 10 a line on 3 lines gives 1 + 4 * 10 + 44 * 3 = 173 for the three lowest
  // digits.
  for (int d = 7; d >= 0; --d) n.play = n.play * kPlayBases[d] + digits[d];
  n.cost = m.cost;
  return n;
}

bool UnpackMistake(const MistakeNumbers& n, Mistake& m) {
  // These bounds come before the casts below, which need finite values that fit 64 bits; NaN fails
  // IsWhole.
  if (!IsWhole(n.cards, std::pow(kCardBase, 5)) || !IsWhole(n.play, 1e12) ||
      !std::isfinite(n.cost) || n.cost <= 0 || n.cost >= kFigureLimit)
    return false;
  Mistake out;
  auto cards = static_cast<std::int64_t>(n.cards);
  for (int k = 0; k < 5; ++k) {
    out.dealt[k] = static_cast<int>(cards % kCardBase);
    cards /= kCardBase;
    // Digit 0 is no card, and a card cannot be dealt twice.
    if (out.dealt[k] < 1) return false;
    for (int j = 0; j < k; ++j)
      if (out.dealt[j] == out.dealt[k]) return false;
  }
  auto play = static_cast<std::int64_t>(n.play);
  int digits[8];
  for (int d = 0; d < 8; ++d) {
    digits[d] = static_cast<int>(play % kPlayBases[d]);
    play /= kPlayBases[d];
  }
  // The bases multiply to 395,952,128, so a remainder means a number PackMistake could not have
  // made.
  if (play != 0) return false;
  out.pokertype = digits[0];
  out.bpl = digits[1];
  out.lines = digits[2];
  out.multis = {digits[3], digits[4], digits[5]};
  out.hold = digits[6];
  out.best = digits[7];
  if (out.pokertype < 1 || out.pokertype > kGameTypeCount || BetSlot(out.bpl) < 0 ||
      out.lines < 1 || out.hold == out.best)
    return false;
  // A base 13 digit also lets through 0, 5, 6 and 9, which no line can carry.
  for (int multi : out.multis)
    if (!IsMultiplier(multi)) return false;
  out.cost = n.cost;
  // The caller's mistake is written only once every check has passed.
  m = out;
  return true;
}

void ReadMistakeLog(IniStore& ini, MistakeLog& log) {
  log = {};
  const double logged = ini.Read(kRecordSection, kLoggedKey);
  // Below 9e15 a double holds whole numbers exactly, so the count survives the cast.
  if (!IsWhole(logged, 9e15) || logged == 0) return;
  MistakeLog read;
  read.logged = static_cast<std::int64_t>(logged);
  int good = 0;
  for (; good < read.Kept(); ++good) {
    const int slot = read.SlotOf(good);
    const MistakeNumbers n{ini.Read(kRecordSection, Key(slot, "cards")),
                           ini.Read(kRecordSection, Key(slot, "play")),
                           ini.Read(kRecordSection, Key(slot, "cost"))};
    if (!UnpackMistake(n, read.slots[slot])) break;
  }
  if (good == read.Kept()) {
    log = read;
    return;
  }
  // Keep the good newest ones, in a log that starts again from them.
  for (int n = good - 1; n >= 0; --n) log.Add(read.Newest(n));
}

void WriteMistakeLog(IniStore& ini, const MistakeLog& log) {
  // An empty log leaves the stored keys as they are.
  if (log.logged <= 0) return;
  for (int n = 0; n < log.Kept(); ++n) {
    const int slot = log.SlotOf(n);
    const MistakeNumbers numbers = PackMistake(log.slots[slot]);
    ini.Write(kRecordSection, Key(slot, "cards"), numbers.cards);
    ini.Write(kRecordSection, Key(slot, "play"), numbers.play);
    ini.Write(kRecordSection, Key(slot, "cost"), numbers.cost);
  }
  // The count must belong to the same log as the slots, or the next read starts from the wrong
  // one.
  ini.Write(kRecordSection, kLoggedKey, static_cast<double>(log.logged));
}

}  // namespace velmora
