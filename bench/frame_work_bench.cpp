// The worst frame a player can feel: every frame of a whole scripted session on the headless
// host is timed alone (the menu idling, the first deal on a table while the hint's tables are
// prepared, hands at every speed with their count-ups, the pay-table overlay, a second game
// type), and the slowest frame and the 99th percentile are reported. Each frame is timed by
// the CPU time of the thread that runs it, so that another program taking the processor
// for a moment is not counted as the game's work; the wall-clock worst is reported beside.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

class Session {
 public:
  Session()
      : store_(std::make_unique<MemoryTextStorage>()),
        devices_(store_, Game::Art()),
        game_(devices_.platform) {
    devices_.audio.clock = &game_.engine;
    game_.Start();
  }

  // Runs n frames, the player's part before each, timing each frame alone.
  template <class Player>
  void Frames(int n, Player&& player) {
    for (int i = 0; i < n; ++i) {
      player();
      const Clock::time_point start = Clock::now();
      const double cpuStart = ThreadMicroseconds();
      game_.Frame();
      times.push_back(ThreadMicroseconds() - cpuStart);
      wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    devices_.audio.events.clear();
    devices_.ads.calls.clear();
  }
  void Frames(int n) {
    Frames(n, [] {});
  }
  void Press(std::string_view name) {
    Tap(name);
    Frames(1);
  }
  // Whole hands: DEAL when the table is free, two cards held and DRAW when it waits.
  void Hands(int hands) {
    bool held = false;
    const double until = game_.state.spins + hands;
    while (game_.state.spins < until || game_.state.ispicking == 1) {
      Frames(1, [&] {
        const GlobalState& g = game_.state;
        if (g.ispicking == 0 && g.spins < until) {
          Tap("DealSpin");
          held = false;
        } else if (g.stopped == 6 && !held) {
          Tap("AllCards6");
          Tap("AllCards9");
          Tap("DealSpin");
          held = true;
        }
      });
    }
    Frames(120);
  }

  std::vector<double> times;  // microseconds of the thread's CPU time
  std::vector<double> wall;   // and of the clock on the wall

 private:
  void Tap(std::string_view name) {
    if (const Object* o = game_.engine.Find(name)) {
      const Box box = o->GetBox();
      game_.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
  }

  SimpleIniStore store_;
  HeadlessDevices devices_;
  Game game_;
};

void PlaySession(Session& s) {
  s.Frames(300);  // the menu: its flashing title and rotating line
  s.Press("PokerJOB");
  s.Press("BetMax");
  for (int speed = 0; speed < 4; ++speed) {
    s.Hands(5);
    s.Press("SpeedPick");
  }
  s.Press("Paytable");
  s.Frames(120);
  s.Press("HomeMenu");
  s.Frames(60);
  s.Press("PokerTDBP");
  s.Hands(5);
}

void BM_WorstFrameOfASession(benchmark::State& state) {
  std::vector<double> all;
  double wallWorst = 0;
  for (auto _ : state) {
    Session s;
    PlaySession(s);
    all.insert(all.end(), s.times.begin(), s.times.end());
    wallWorst = std::max(wallWorst, *std::max_element(s.wall.begin(), s.wall.end()));
  }
  std::sort(all.begin(), all.end());
  state.counters["wall_worst_ms"] = wallWorst / 1000;
  state.counters["frames"] = static_cast<double>(all.size()) / state.iterations();
  state.counters["worst_ms"] = all.back() / 1000;
  state.counters["p99_ms"] = all[all.size() * 99 / 100] / 1000;
  state.counters["median_us"] = all[all.size() / 2];
}
BENCHMARK(BM_WorstFrameOfASession)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
