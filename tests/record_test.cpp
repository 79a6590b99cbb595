// The player's record: its figures against a replay of the hands that made them, the save
// file's section "record" (written with the hands' own groups, read back at the next start,
// read leniently), the charts drawn from the same figures, and the record's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "rules/perfect_endings.h"
#include "save/record_store.h"
#include "save_fakes.h"
#include "screen_texts.h"
#include "screens/pages.h"
#include "screens/record_charts.h"
#include "state/money.h"

namespace velmora {
namespace {

using testing_save::IniContents;
using testing_save::ParseIni;
using testing_save::TempFolder;
using testing_save::WriteFile;
using testing_screens::Drawn;
using testing_screens::ScreenName;
using testing_screens::State;
using testing_screens::TheEngine;

double Number(const std::string& text) {
  return std::stod(text);
}

// A hand of the replay: the game button it is played from, the taps that set its bet, and
// the places of line 1 it holds.
struct Played {
  std::string game;
  std::string bet;  // taps before the deal
  std::vector<int> holds;
};

// What the record should say, worked out from what the table showed after each hand.
struct Expected {
  std::map<int, GameRecord> games;
  double hands = 0, wagered = 0, won = 0;
  std::vector<double> trail;
};

class RecordReplay {
 public:
  explicit RecordReplay(const std::string& save) {
    s.Run("save " + save + "\nseed 77\nstart\nframes 1\n");
    expected.trail.push_back(Number(s.Field("credit")));
  }

  void Play(const std::vector<Played>& hands) {
    std::string game;
    for (const Played& h : hands) {
      if (h.game != game) {
        s.Run(std::string(game.empty() ? "" : "tap HomeMenu\nframes 2\n") + "tap " + h.game +
              "\nframes 200\n");
        game = h.game;
      }
      s.Run(h.bet + "tap DealSpin\nuntil stopped = 6\nframes 3\n");
      for (int k : h.holds) s.Run("tap AllCards" + std::to_string(5 + k) + "\n");
      s.Run("frames 1\ntap DealSpin\nuntil ispicking = 0\nframes 1\n");
      Count();
    }
    s.Run("tap HomeMenu\nframes 2\n");
  }

  DriveSteps s;
  Expected expected;

 private:
  void Count() {
    auto f = s.Print("pokertype lines bpl denom2 tempwin drawwin1 drawwin2 drawwin3 credit");
    const int t = static_cast<int>(Number(f["pokertype"]));
    const double lines = Number(f["lines"]), bpl = Number(f["bpl"]), denom2 = Number(f["denom2"]);
    GameRecord& game = expected.games[t];
    const double stake = RoundCents(lines * bpl * denom2);
    bool paid = false;
    for (int line = 1; line <= lines; ++line)
      paid = paid || Number(f["drawwin" + std::to_string(line)]) != 0;
    // A hand that pays nothing leaves the dealt hand's pay in tempwin; it was never won.
    const double won = paid ? RoundCents(Number(f["tempwin"]) * denom2) : 0;
    game.hands += 1;
    game.wagered = RoundCents(game.wagered + stake);
    game.won = RoundCents(game.won + won);
    game.betlines[BetSlot(bpl)] += lines;
    for (int line = 1; line <= lines; ++line)
      game.finals[static_cast<int>(Number(f["drawwin" + std::to_string(line)]))] += 1;
    expected.hands += 1;
    expected.wagered = RoundCents(expected.wagered + stake);
    expected.won = RoundCents(expected.won + won);
    expected.trail.push_back(Number(f["credit"]));
  }
};

const std::vector<Played> kReplay = {
    {"PokerJOB", "", {}},
    {"PokerJOB", "tap BetMax\nframes 1\n", {1, 2}},
    {"PokerJOB", "", {3}},
    {"PokerDDBP", "tap BetPerLine\nframes 1\ntap SelectLines\nframes 1\n", {1, 2, 3}},
    {"PokerDDBP", "", {}},
    {"PokerTDBP", "tap BetPerLine\nframes 1\ntap BetPerLine\nframes 1\n", {1, 5}},
};

void ExpectGame(const GameRecord& got, const GameRecord& want, int t) {
  SCOPED_TRACE("game type " + std::to_string(t));
  EXPECT_EQ(got.hands, want.hands);
  EXPECT_EQ(got.wagered, want.wagered);
  EXPECT_EQ(got.won, want.won);
  EXPECT_EQ(got.finals, want.finals);
  EXPECT_EQ(got.betlines, want.betlines);
}

TEST(RecordTest, TheFiguresMatchAReplayOfTheHandsAndComeBackWithTheNextRun) {
  TempFolder folder;
  const std::string save = (folder / "savedata.ini").string();
  RecordReplay replay(save);
  replay.Play(kReplay);
  ASSERT_TRUE(replay.s.ok()) << replay.s.errors();
  const GlobalState& g = State(replay.s);
  for (int t = 1; t <= kGameTypeCount; ++t)
    ExpectGame(g.record.games[t], replay.expected.games[t], t);
  EXPECT_EQ(g.sessionhands, replay.expected.hands);
  EXPECT_EQ(g.sessionwagered, replay.expected.wagered);
  EXPECT_EQ(g.sessionmoney, replay.expected.won);
  EXPECT_EQ(g.balancetrail, replay.expected.trail);
  // Every hand was drawn long after the table opened, so every hold was weighed.
  EXPECT_EQ(g.record.judged, replay.expected.hands);
  EXPECT_LE(g.record.besthold, g.record.judged);
  EXPECT_GT(g.record.givenup, 0) << "drawing five to a paying hand gives something up";
  EXPECT_EQ(g.record.sharedholds, g.record.judged - g.record.besthold);
  EXPECT_GT(g.record.givenupshare, 0);

  // The file holds the same figures, under the record's own section only.
  const IniContents file = ParseIni(replay.s.Run("file\n"));
  for (const RecordKey& k : RecordKeys()) {
    const auto section = file.find("record");
    ASSERT_NE(section, file.end());
    const auto value = section->second.find(k.key);
    const double stored = value == section->second.end() ? 0 : Number(value->second);
    EXPECT_EQ(stored, RecordFigure(const_cast<GlobalState&>(g), k)) << k.key;
  }
  for (const auto& [section, keys] : file) {
    if (section == "record") continue;
    for (const auto& [key, value] : keys)
      EXPECT_EQ(key.find("hands"), std::string::npos) << section << " " << key;
  }

  // The next run reads the record back; the session figures start again.
  DriveSteps next;
  next.Run("save " + save + "\nstart\nframes 1\n");
  ASSERT_TRUE(next.ok()) << next.errors();
  const GlobalState& h = State(next);
  for (int t = 1; t <= kGameTypeCount; ++t)
    ExpectGame(h.record.games[t], replay.expected.games[t], t);
  EXPECT_EQ(h.record.judged, g.record.judged);
  EXPECT_EQ(h.record.besthold, g.record.besthold);
  EXPECT_EQ(h.record.givenup, g.record.givenup);
  EXPECT_EQ(h.record.givenupshare, g.record.givenupshare);
  EXPECT_EQ(h.record.sharedholds, g.record.sharedholds);
  EXPECT_EQ(h.sessionhands, 0);
  EXPECT_TRUE(h.balancetrail.empty());
}

TEST(RecordTest, AFileWithoutTheSectionReadsZerosAndOddValuesReadZero) {
  struct Case {
    std::string key, stored;
    double read;
  };
  const Case cases[] = {
      {"jobhands", "12", 12},       {"jobhands", "-3", 0},         {"jobhands", "2.5", 0},
      {"jobhands", "abc", 0},       {"ddbpwagered", "10.004", 10}, {"ddbpwagered", "1e11", 0},
      {"tdbpwon", "-1", 0},         {"givenup", "3.25", 3.25},     {"trainer", "1", 1},
      {"givenupshare", "0.5", 0.5}, {"sharedholds", "1.5", 0},     {"trainer", "7", 0},
      {"jobfinal9", "4", 4},        {"tdbpbet10", "nan", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.stored);
    TempFolder folder;
    WriteFile(folder / "savedata.ini",
              "[prefs]\nfirstlaunch = 3\n[record]\n" + c.key + " = " + c.stored + "\n");
    DriveSteps s;
    s.Run("save " + (folder / "savedata.ini").string() + "\nstart\n");
    ASSERT_TRUE(s.ok()) << s.errors();
    for (const RecordKey& k : RecordKeys())
      EXPECT_EQ(RecordFigure(State(s), k), k.key == c.key ? c.read : 0) << k.key;
  }
  DriveSteps none;
  none.Run("start\n");
  for (const RecordKey& k : RecordKeys()) EXPECT_EQ(RecordFigure(State(none), k), 0) << k.key;
  EXPECT_EQ(ParseIni(none.Run("file\n")).count("record"), 0u) << "game start writes none of it";
}

TEST(RecordTest, TheBalanceTrailKeepsTheLastFiveHundredHands) {
  GlobalState g;
  g.pokertype = 1;
  g.lines = 1;
  g.bpl = 1;
  g.credit = 1000;
  for (int hand = 1; hand <= 600; ++hand) {
    g.credit -= 1;
    RecordNewHand(g, 1);
  }
  ASSERT_EQ(g.balancetrail.size(), kTrailHands + 1);
  EXPECT_EQ(g.balancetrail.front(), 900) << "the balance after hand 100, before the last 500";
  EXPECT_EQ(g.balancetrail.back(), 400);
  EXPECT_EQ(g.record.games[1].hands, 600);
}

// Credits at 1 cent and at 25 cents are not worth the same, so what a poor hold gave up adds
// up as its share of its own hand's stake.
TEST(RecordTest, WhatPoorHoldsGaveUpAddsUpAsSharesOfTheirStakes) {
  GlobalState g;
  g.pokertype = 1;
  g.lines = 1;
  const struct { double value, best, stake; } holds[] = {{1, 2, 5}, {0, 10, 30}, {3, 3, 1}};
  for (const auto& h : holds) {
    g.record.pending = {true, 1, 3, h.value, h.best, h.stake, {}};
    RecordSettlement(g);
  }
  EXPECT_EQ(g.record.judged, 3);
  EXPECT_EQ(g.record.besthold, 1);
  EXPECT_EQ(g.record.givenup, 11);
  EXPECT_EQ(g.record.sharedholds, 2);
  EXPECT_DOUBLE_EQ(g.record.givenupshare, 1.0 / 5 + 10.0 / 30);
}

TEST(RecordTest, TheChartsAreDrawnFromTheFigures) {
  TempFolder folder;
  RecordReplay replay((folder / "savedata.ini").string());
  replay.Play(kReplay);
  DriveSteps& s = replay.s;
  const GlobalState& g = State(s);
  s.Run("tap MenuRecord\nframes 2\n");
  ASSERT_EQ(ScreenName(s), "PlayerRecord");
  // Page 1: the statistics line's texts all at once, and the figures by game type.
  for (int t = 1; t <= kGameTypeCount; ++t) {
    EXPECT_TRUE(Drawn(s, "$" + NumberText(replay.expected.games[t].wagered))) << t;
    EXPECT_TRUE(Drawn(s, "$" + NumberText(replay.expected.games[t].won))) << t;
  }
  EXPECT_TRUE(Drawn(s, "CREDITS AVAILABLE $" + NumberText(g.credit)));
  EXPECT_TRUE(Drawn(s, "OVERALL WIN/LOSS $" + NumberText(g.overall)));

  // Page 2: the session and the balance chart over its hands.
  s.Run("tap PageNext\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "HANDS " + NumberText(replay.expected.hands)));
  EXPECT_TRUE(Drawn(s, "WAGERED $" + NumberText(replay.expected.wagered)));
  EXPECT_TRUE(Drawn(s, "BALANCE AFTER EACH OF THE LAST 6 HANDS"));
  const auto [lo, hi] =
      std::minmax_element(replay.expected.trail.begin(), replay.expected.trail.end());
  EXPECT_TRUE(Drawn(s, "$" + NumberText(*hi)));
  EXPECT_TRUE(Drawn(s, "$" + NumberText(*lo)));
  {
    const PlayerRecord& r = g.record;
    char share[32];
    std::snprintf(share, sizeof share, "%.2f%%", 100 * r.givenupshare / r.sharedholds);
    EXPECT_TRUE(Drawn(s, "THE OTHER " + NumberText(r.judged - r.besthold) + " HOLDS GAVE UP " +
                             share + " OF THE STAKE EACH ON AVERAGE"));
  }
  const Box area{100, 100, 700, 400};
  const BalanceChart chart = MakeBalanceChart(g.balancetrail, area);
  ASSERT_EQ(chart.points.size(), replay.expected.trail.size());
  for (std::size_t i = 0; i < chart.points.size(); ++i) {
    const double balance = replay.expected.trail[i];
    EXPECT_DOUBLE_EQ(chart.points[i].y, 400 - 300 * (balance - *lo) / (*hi - *lo)) << i;
    EXPECT_DOUBLE_EQ(chart.points[i].x, 100 + 600.0 * i / (chart.points.size() - 1)) << i;
  }

  // Page 3: the endings of the game type played most, against perfect play at the bet
  // played most there; another game type at a tap.
  s.Run("tap PageNext\nframes 1\n");
  const int most = MostPlayedGame(g);
  EXPECT_EQ(most, 1) << "three lines at 10 outnumber the others";
  const EndingsChart endings = MakeEndingsChart(g, most);
  EXPECT_EQ(endings.bpl, 10);
  EXPECT_EQ(endings.rows.size(), 10u);
  double lines = 0;
  for (double n : replay.expected.games[1].finals) lines += n;
  EXPECT_EQ(endings.lines, lines);
  for (const EndingRow& row : endings.rows) {
    EXPECT_EQ(row.share, replay.expected.games[1].finals[row.category] / lines) << row.name;
    EXPECT_EQ(row.perfect, LongRunPlayShare(1, 3, row.category)) << row.name;
  }
  EXPECT_EQ(endings.topLines, 3);
  EXPECT_TRUE(Drawn(s, "GOLD: YOUR " + NumberText(lines) + " LINES"));
  EXPECT_TRUE(Drawn(s, "GREEN: PERFECT PLAY AT 10 A LINE ON 3 LINES"));
  EXPECT_TRUE(Drawn(s, "56.48%")) << "the hint's long-run play ends 3 lines at 10 in no win so";
  s.Run("tap RecordGame\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "HOW YOUR LINES ENDED: DOUBLE DOUBLE BONUS"));
  EXPECT_TRUE(s.ok()) << s.errors();
}

// The record and the rules open from the menu only, so no hand can be in progress behind
// them; a hand left at the table is abandoned as the table's own rules say, its stake kept
// in the record too.
TEST(RecordTest, PagesOpenFromTheMenuAndGoBackByButtonOrBackKey) {
  DriveSteps s;
  s.Run("start\nframes 1\ntap PokerJOB\nframes 200\ntap DealSpin\nuntil stopped = 6\n");
  for (const char* name : {"MenuRecord", "MenuHelp", "PageBack"})
    EXPECT_EQ(TheEngine(s).Find(name), nullptr) << name << " on the table";
  s.Run("tap HomeMenu\nframes 2\nsounds\n");
  const GlobalState& g = State(s);
  EXPECT_EQ(g.record.games[1].hands, 1);
  EXPECT_EQ(g.record.games[1].wagered, 0.01);
  EXPECT_EQ(g.record.judged, 0) << "an unfinished hand is weighed nowhere";

  struct Case {
    const char* button;
    const char* screen;
    int pages;
    const char* leave;  // a tap, or the back key
  };
  const Case cases[] = {{"MenuRecord", "PlayerRecord", 4, "tap PageBack"},
                        {"MenuRecord", "PlayerRecord", 4, "back"},
                        {"MenuHelp", "HowToPlay", 7, "tap PageBack"},
                        {"MenuHelp", "HowToPlay", 7, "back"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " then " + c.leave);
    EXPECT_EQ(s.Run(std::string("tap ") + c.button + "\nframes 2\nsounds\n"), "play MenuSelect\n");
    ASSERT_EQ(ScreenName(s), c.screen);
    EXPECT_EQ(TheEngine(s).Find("PagePrevious")->ShownFrame(), 1);
    EXPECT_EQ(s.Run("tap PagePrevious\nframes 1\nsounds\n"), "") << "no page before the first";
    for (int page = 1; page < c.pages; ++page) {
      EXPECT_EQ(OpenPage(TheEngine(s)), page - 1);
      EXPECT_TRUE(Drawn(s, "PAGE " + std::to_string(page) + " OF " + std::to_string(c.pages)));
      EXPECT_EQ(s.Run("tap PageNext\nframes 1\nsounds\n"), "play MenuSelect\n");
    }
    EXPECT_EQ(OpenPage(TheEngine(s)), c.pages - 1);
    EXPECT_EQ(TheEngine(s).Find("PageNext")->ShownFrame(), 1);
    EXPECT_EQ(s.Run("tap PageNext\nframes 1\nsounds\n"), "") << "no page after the last";
    s.Run("tap PagePrevious\nframes 1\n");
    EXPECT_EQ(OpenPage(TheEngine(s)), c.pages - 2);
    s.Run(std::string(c.leave) + "\nframes 1\nsounds\n");
    EXPECT_EQ(ScreenName(s), "MainMenu");
  }
  // The table opens afresh after the pages, with nothing of the abandoned hand.
  s.Run("tap PokerJOB\nframes 2\n");
  EXPECT_EQ(s.Field("ispicking"), "0");
  EXPECT_EQ(s.Field("z1"), "0");
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
