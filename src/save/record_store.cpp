#include "save/record_store.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "platform/ini_store.h"
#include "rules/classifier.h"
#include "state/game_types.h"
#include "state/global_state.h"
#include "state/money.h"

namespace velmora {

namespace {

using Figure = RecordKey::Figure;

std::vector<RecordKey> MakeKeys() {
  std::vector<RecordKey> keys = {{"trainer", Figure::kTrainer},
                                 {"judged", Figure::kJudged},
                                 {"besthold", Figure::kBestHold},
                                 {"givenup", Figure::kGivenUp}};
  for (const GameType& type : GameTypes()) {
    const int t = type.pokertype;
    // A game type's keys begin with its short name in small letters: "jobhands".
    std::string prefix;
    for (char c : type.shortName)
      prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    keys.push_back({prefix + "hands", Figure::kHands, t});
    keys.push_back({prefix + "wagered", Figure::kWagered, t});
    keys.push_back({prefix + "won", Figure::kWon, t});
    for (int c = 0; c < kFinalCategories; ++c)
      if (CategoryOfGame(t, static_cast<HandCategory>(c)))
        keys.push_back({prefix + "final" + std::to_string(c), Figure::kFinal, t, c});
    for (int b = 0; b < kBetLevelCount; ++b)
      keys.push_back(
          {prefix + "bet" + std::to_string(static_cast<int>(kBetLevels[b])), Figure::kBet, t, b});
  }
  return keys;
}

const std::vector<RecordKey>& Keys() {
  static const std::vector<RecordKey> keys = MakeKeys();
  return keys;
}

const RecordKey* Find(Figure figure, int pokertype = 0, int index = 0) {
  for (const RecordKey& k : Keys())
    if (k.figure == figure && k.pokertype == pokertype && k.index == index) return &k;
  return nullptr;
}

double Lenient(const RecordKey& k, double v) {
  if (!std::isfinite(v) || v < 0) return 0;
  switch (k.figure) {
    case Figure::kTrainer:
      return v == 1 ? 1 : 0;
    case Figure::kWagered:
    case Figure::kWon:
      return v < kFigureLimit ? RoundCents(v) : 0;
    case Figure::kGivenUp:
      return v;
    default:
      return v == std::floor(v) && v < 9e15 ? v : 0;
  }
}

// The figure a key holds, writable or not as the record is.
template <class State>
auto& FigureOf(State& g, const RecordKey& k) {
  auto& r = g.record;
  auto& game = r.games[k.pokertype];
  switch (k.figure) {
    case Figure::kTrainer:
      return g.trainer;
    case Figure::kJudged:
      return r.judged;
    case Figure::kBestHold:
      return r.besthold;
    case Figure::kGivenUp:
      return r.givenup;
    case Figure::kHands:
      return game.hands;
    case Figure::kWagered:
      return game.wagered;
    case Figure::kWon:
      return game.won;
    case Figure::kFinal:
      return game.finals[k.index];
    case Figure::kBet:
      break;
  }
  return game.betlines[k.index];
}

void Write(IniStore& ini, const GlobalState& g, const RecordKey* k) {
  if (k != nullptr) ini.Write(kRecordSection, k->key, FigureOf(g, *k));
}

// A settled hand's figures: how each played line ended, and the hold it was drawn with.
void WriteSettled(IniStore& ini, const GlobalState& g, int t) {
  bool written[kFinalCategories] = {};
  for (int line = 1; line <= g.lines && line <= 3; ++line) {
    const int c = static_cast<int>(g.*Line(line).drawwin);
    if (c < 0 || c >= kFinalCategories || written[c]) continue;
    written[c] = true;
    Write(ini, g, Find(Figure::kFinal, t, c));
  }
  if (!g.record.pending.judged) return;
  Write(ini, g, Find(Figure::kJudged));
  Write(ini, g, Find(Figure::kBestHold));
  Write(ini, g, Find(Figure::kGivenUp));
}

}  // namespace

std::span<const RecordKey> RecordKeys() {
  return Keys();
}

double& RecordFigure(GlobalState& g, const RecordKey& k) {
  return FigureOf(g, k);
}

void ReadRecordKeys(IniStore& ini, GlobalState& g) {
  for (const RecordKey& k : Keys())
    RecordFigure(g, k) = Lenient(k, ini.Read(kRecordSection, k.key));
}

void WriteRecordKeys(IniStore& ini, const GlobalState& g, WriteGroup group) {
  const int t = static_cast<int>(g.pokertype);
  if (t < 1 || t > kGameTypeCount) return;
  switch (group) {
    case WriteGroup::kNewHand:
      Write(ini, g, Find(Figure::kHands, t));
      Write(ini, g, Find(Figure::kWagered, t));
      Write(ini, g, Find(Figure::kBet, t, BetSlot(g.bpl)));
      break;
    case WriteGroup::kLinePaid:
      Write(ini, g, Find(Figure::kWon, t));
      WriteSettled(ini, g, t);
      break;
    case WriteGroup::kNoLinePaid:
      WriteSettled(ini, g, t);
      break;
    default:
      break;
  }
}

void SaveMusic(IniStore& ini, const GlobalState& g) {
  ini.Open();
  ini.Write("prefs", "music", g.music);
  ini.Close();
}

void SaveTrainer(IniStore& ini, const GlobalState& g) {
  ini.Open();
  ini.Write(kRecordSection, "trainer", g.trainer);
  ini.Close();
}

}  // namespace velmora
