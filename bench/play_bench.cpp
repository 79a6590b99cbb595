// What play costs on the headless host: frames a second through whole three-line hands at the
// fastest speed, one frame of a busy finished table, and drawing the replacements of three lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"
#include "rules/dealing.h"

namespace velmora {
namespace {

// The whole game on the headless host, the save file in memory, opened on the table at three
// lines of 10 at the fastest speed.
class BenchTable {
 public:
  BenchTable()
      : store_(std::make_unique<MemoryTextStorage>()),
        devices_(store_, Game::Art()),
        game_(devices_.platform) {
    devices_.audio.clock = &game_.engine;
    game_.Start();
    Press("PokerJOB");
    for (std::string_view control : {"BetMax", "SpeedPick", "SpeedPick"}) Press(control);
  }

  GlobalState& g() { return game_.state; }
  HeadlessDevices& devices() { return devices_; }
  Game& game() { return game_; }

  void Tap(std::string_view name) {
    const Box box = game_.engine.Find(name)->GetBox();
    game_.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
  void Press(std::string_view name) {
    Tap(name);
    game_.Frame();
  }
  void Frame() { game_.Frame(); }

  // The player's part before a frame: DEAL when the table is free, and on the first frame of
  // holding two cards held and DRAW.
  void Play() {
    const GlobalState& g = game_.state;
    if (g.ispicking == 0) {
      Tap("DealSpin");
      held_ = false;
    } else if (g.stopped == 6 && !held_) {
      Tap("AllCards6");
      Tap("AllCards9");
      Tap("DealSpin");
      held_ = true;
    }
  }

  // The headless devices log every sound and advert call; a long run must not keep them all.
  void ForgetLogs() {
    devices_.audio.events.clear();
    devices_.ads.calls.clear();
  }

 private:
  SimpleIniStore store_;
  HeadlessDevices devices_;
  Game game_;
  bool held_ = false;
};

void BM_PlayThreeLineHands(benchmark::State& state) {
  BenchTable table;
  double hands = 0;
  long frames = 0;
  for (auto _ : state) {
    const double before = table.g().spins;
    table.Play();
    table.Frame();
    hands += table.g().spins - before;
    if ((++frames & 4095) == 0) table.ForgetLogs();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hands/s"] = benchmark::Counter(hands, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayThreeLineHands);

// A finished hand of three paying lines: every card, three labels, three badges and two hold
// markers stand on the table, and the button animates.
void BM_FinishedTableFrame(benchmark::State& state) {
  BenchTable table;
  table.devices().random.queued = {13, 15, 29, 31, 47, 26, 39, 12, 52, 18, 2, 44, 1, 14};
  table.Play();
  table.Frame();
  while (table.g().ispicking == 1 || table.g().gameover == 0) {
    table.Play();
    table.Frame();
  }
  if (table.g().drawwin1 == 0 || table.g().drawwin2 == 0 || table.g().drawwin3 == 0) {
    state.SkipWithError("the three lines were meant to pay");
    return;
  }
  table.ForgetLogs();
  // The cost of a frame that paints, as every frame of this table did before unchanged
  // frames were skipped.
  table.game().engine.SetSkipUnchanged(false);
  for (auto _ : state) table.Frame();
  state.counters["texts"] = static_cast<double>(table.devices().painter.texts.size());
  state.counters["pictures"] = static_cast<double>(table.devices().painter.pictures);
}
BENCHMARK(BM_FinishedTableFrame);

// Two cards held on three lines: nine replacements, each line from the 47 undealt cards.
void BM_Pick15CardsThreeLines(benchmark::State& state) {
  GlobalState g;
  constexpr double kDealt[] = {0, 13, 26, 5, 31, 47};
  for (int k = 1; k <= 2; ++k) g.z[k] = g.z[5 + k] = g.z[10 + k] = kDealt[k];
  for (int k = 3; k <= 5; ++k) g.z[15 + k] = kDealt[k];
  constexpr int kEmpty[] = {3, 4, 5, 8, 9, 10, 13, 14, 15};
  SystemRandom random;
  random.Seed(11);
  double calls = 0;
  for (auto _ : state) {
    for (int s : kEmpty) g.z[s] = 0;
    for (int placed = 0; placed < 9; ++calls) {
      Pick15Cards(g, random);
      if (g.same == 1) {
        g.same = 0;
      } else {
        ++placed;
      }
    }
    benchmark::DoNotOptimize(g.z);
  }
  state.counters["calls/fill"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Pick15CardsThreeLines);

}  // namespace
}  // namespace velmora
