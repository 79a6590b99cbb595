/*
 * Turns one table of figure kinds into the keys of the save file's record section, and moves the
 * figures between that section and GlobalState. The keys are built once, on first use, and shared
 * by reading and writing. Reading visits each key and cleans its value before storing it; writing
 * picks the kinds whose moment belongs to the write group, then finds their keys by kind, game
 * type and index. ReadRecordKeys and WriteRecordKeys work within the caller's opening of the file,
 * while SaveMusic and SaveTrainer open and close it themselves.
 */
#include "save/record_store.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/ini_store.h"
#include "rules/classifier.h"
#include "save/mistake_log.h"
#include "state/game_types.h"
#include "state/global_state.h"
#include "state/money.h"

namespace velmora {

namespace {

GameRecord& Game(GlobalState& g, int pokertype) {
  return g.record.games[pokertype];
}

// Every figure of the record, in the order of their keys. A new figure is one more row.
constexpr RecordFigureKind kFigures[] = {
    {"trainer", Scope::kWhole, Reading::kSwitch, Moment::kOwnWrite,
     [](GlobalState& g, int, int) -> double& { return g.trainer; }},
    {"judged", Scope::kWhole, Reading::kCount, Moment::kJudgedHold,
     [](GlobalState& g, int, int) -> double& { return g.record.judged; }},
    {"besthold", Scope::kWhole, Reading::kCount, Moment::kJudgedHold,
     [](GlobalState& g, int, int) -> double& { return g.record.besthold; }},
    {"givenup", Scope::kWhole, Reading::kSum, Moment::kJudgedHold,
     [](GlobalState& g, int, int) -> double& { return g.record.givenup; }},
    {"givenupshare", Scope::kWhole, Reading::kSum, Moment::kJudgedHold,
     [](GlobalState& g, int, int) -> double& { return g.record.givenupshare; }},
    {"sharedholds", Scope::kWhole, Reading::kCount, Moment::kJudgedHold,
     [](GlobalState& g, int, int) -> double& { return g.record.sharedholds; }},
    {"toldtenaline", Scope::kWhole, Reading::kSwitch, Moment::kOnceSet,
     [](GlobalState& g, int, int) -> double& { return g.record.toldtenaline; }},
    {"hands", Scope::kGameType, Reading::kCount, Moment::kNewHand,
     [](GlobalState& g, int t, int) -> double& { return Game(g, t).hands; }},
    {"wagered", Scope::kGameType, Reading::kMoney, Moment::kNewHand,
     [](GlobalState& g, int t, int) -> double& { return Game(g, t).wagered; }},
    {"won", Scope::kGameType, Reading::kMoney, Moment::kWin,
     [](GlobalState& g, int t, int) -> double& { return Game(g, t).won; }},
    {"final", Scope::kByCategory, Reading::kCount, Moment::kLineEnd,
     [](GlobalState& g, int t, int c) -> double& { return Game(g, t).finals[c]; }},
    {"bet", Scope::kByBetLevel, Reading::kCount, Moment::kNewHand,
     [](GlobalState& g, int t, int b) -> double& { return Game(g, t).betlines[b]; }},
    {"toplines", Scope::kByLines, Reading::kCount, Moment::kTopBetHand,
     [](GlobalState& g, int t, int n) -> double& { return Game(g, t).toplines[n]; }},
};

// A game type's keys begin with its short name in small letters: "jobhands".
std::string KeyPrefix(const GameType& type) {
  std::string prefix;
  // std::tolower is undefined for a negative char, hence the step through unsigned char.
  for (char c : type.shortName)
    prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return prefix;
}

void AddKeys(std::vector<RecordKey>& keys, const RecordFigureKind& kind, const GameType& type) {
  const int t = type.pokertype;
  const std::string name = KeyPrefix(type) + std::string(kind.name);
  switch (kind.scope) {
    // MakeKeys has already added these once; adding them here would repeat them for each game
    // type.
    case Scope::kWhole:
      break;
    case Scope::kGameType:
      keys.push_back({name, &kind, t});
      break;
    case Scope::kByCategory:
      // The category number is both suffix and index, so a category the game type lacks leaves a
      // gap and does not shift the later keys.
      for (int c = 0; c < kFinalCategories; ++c)
        if (CategoryOfGame(t, static_cast<HandCategory>(c)))
          keys.push_back({name + std::to_string(c), &kind, t, c});
      break;
    case Scope::kByBetLevel:
      for (int b = 0; b < kBetLevelCount; ++b)
        keys.push_back({name + std::to_string(static_cast<int>(kBetLevels[b])), &kind, t, b});
      break;
    case Scope::kByLines:
      // Keys count lines from 1, indices from 0: with the prefix "job", three lines give
      // "jobtoplines3" at index 2.
      for (int n = 0; n < 3; ++n) keys.push_back({name + std::to_string(n + 1), &kind, t, n});
      break;
  }
}

// The whole record's keys first, then each game type's in the table's order.
std::vector<RecordKey> MakeKeys() {
  std::vector<RecordKey> keys;
  // Game type and index keep their default 0 here, which is what WriteAt looks for with a
  // whole-record kind.
  for (const RecordFigureKind& kind : kFigures)
    if (kind.scope == Scope::kWhole) keys.push_back({std::string(kind.name), &kind});
  for (const GameType& type : GameTypes())
    for (const RecordFigureKind& kind : kFigures) AddKeys(keys, kind, type);
  return keys;
}

const std::vector<RecordKey>& Keys() {
  static const std::vector<RecordKey> keys = MakeKeys();
  return keys;
}

double Lenient(const RecordKey& k, double v) {
  if (!std::isfinite(v) || v < 0) return 0;
  switch (k.kind->reading) {
    case Reading::kSwitch:
      return v == 1 ? 1 : 0;
    case Reading::kMoney:
      // A figure at or over the limit reads 0, not the limit.
      return v < kFigureLimit ? RoundCents(v) : 0;
    case Reading::kSum:
      return v;
    case Reading::kCount:
      break;
  }
  // 9e15 lies just under 2^53, up to which a double holds every whole number, so a count can still
  // grow by 1. A stored 2.5 reads 0.
  return v == std::floor(v) && v < 9e15 ? v : 0;
}

// Writing only reads the figure, through the one accessor the table has for each kind.
double ValueOf(const GlobalState& g, const RecordKey& k) {
  return k.kind->figure(const_cast<GlobalState&>(g), k.pokertype, k.index);
}

// A single 0 takes a kind without an index through WriteAt's index loop exactly once.
constexpr int kNoIndex[] = {0};

// The keys of game type `t` (0 for the whole record's) written at `moment`, those of a scope
// with an index for the indices in `indices` only, in the order given.
void WriteAt(IniStore& ini, const GlobalState& g, Moment moment, int t,
             std::span<const int> indices = {}) {
  for (const RecordFigureKind& kind : kFigures) {
    if (kind.moment != moment) continue;
    const bool indexed = kind.scope == Scope::kByCategory || kind.scope == Scope::kByBetLevel ||
                         kind.scope == Scope::kByLines;
    // Whole-record keys carry type 0, so a caller may pass the hand's game type and still reach a
    // key such as "judged".
    const int type = kind.scope == Scope::kWhole ? 0 : t;
    // An indexed kind writes nothing when no indices are given, and an index without a key, such
    // as a category the game type lacks, is passed over.
    for (int i : indexed ? indices : std::span<const int>(kNoIndex))
      for (const RecordKey& k : Keys())
        if (k.kind == &kind && k.pokertype == type && k.index == i) {
          ini.Write(kRecordSection, k.key, ValueOf(g, k));
          break;
        }
  }
}

// A settled hand's figures: how each played line ended, and the hold it was drawn with.
void WriteSettled(IniStore& ini, const GlobalState& g, int t) {
  int ended[3];
  std::size_t count = 0;
  // The cap at 3 keeps the writes inside the array, whatever g.lines holds.
  for (int line = 1; line <= g.lines && line <= 3; ++line) {
    const int c = static_cast<int>(g.*Line(line).drawwin);
    // The state's current figure is what gets written, so once per category is enough: lines
    // ending in 1, 0 and 1 leave 1 and 0 in the array.
    if (c < 0 || c >= kFinalCategories || std::find(ended, ended + count, c) != ended + count)
      continue;
    ended[count++] = c;
  }
  WriteAt(ini, g, Moment::kLineEnd, t, std::span<const int>(ended, count));
  const HoldJudgement& j = g.record.pending;
  // The line ends above are stored even when the hold was not judged; only the hold's own figures
  // are left out.
  if (!j.judged) return;
  WriteAt(ini, g, Moment::kJudgedHold, t);
  // A hold short of the best by no more than kHoldHair is no mistake, and the log is then not
  // written.
  if (j.value + kHoldHair < j.bestValue) WriteMistakeLog(ini, g.record.mistakes);
}

}  // namespace

std::span<const RecordKey> RecordKeys() {
  return Keys();
}

double& RecordFigure(GlobalState& g, const RecordKey& k) {
  return k.kind->figure(g, k.pokertype, k.index);
}

void ReadRecordKeys(IniStore& ini, GlobalState& g) {
  for (const RecordKey& k : Keys())
    RecordFigure(g, k) = Lenient(k, ini.Read(kRecordSection, k.key));
  ReadMistakeLog(ini, g.record.mistakes);
}

void WriteRecordKeys(IniStore& ini, const GlobalState& g, WriteGroup group) {
  const int t = static_cast<int>(g.pokertype);
  // The type selects the keys below, so outside 1 to kGameTypeCount nothing is written, not even
  // the whole-record figures.
  if (t < 1 || t > kGameTypeCount) return;
  switch (group) {
    // The braces confine the array to this case; without them the later labels would jump past its
    // initialisation, which C++ rejects.
    case WriteGroup::kNewHand: {
      const int bet[] = {BetSlot(g.bpl)};
      WriteAt(ini, g, Moment::kNewHand, t, bet);
      if (g.bpl == kBetLevels[kBetLevelCount - 1] && g.lines >= 1 && g.lines <= 3) {
        const int lines[] = {static_cast<int>(g.lines) - 1};
        WriteAt(ini, g, Moment::kTopBetHand, t, lines);
      }
      if (g.record.toldtenaline == 1) WriteAt(ini, g, Moment::kOnceSet, t);
      break;
    }
    case WriteGroup::kLinePaid:
      WriteAt(ini, g, Moment::kWin, t);
      WriteSettled(ini, g, t);
      break;
    case WriteGroup::kNoLinePaid:
      WriteSettled(ini, g, t);
      break;
    // SaveGroups calls this for each group it writes; the remaining ones hold no record figures.
    default:
      break;
  }
}

void SaveMusic(IniStore& ini, const GlobalState& g) {
  ini.Open();
  ini.Write("prefs", "music", g.music);
  ini.Close();
}

// No write group covers this figure, as its moment is kOwnWrite. The key must match the "trainer"
// row of the table, by which it is read back.
void SaveTrainer(IniStore& ini, const GlobalState& g) {
  ini.Open();
  ini.Write(kRecordSection, "trainer", g.trainer);
  ini.Close();
}

}  // namespace velmora
