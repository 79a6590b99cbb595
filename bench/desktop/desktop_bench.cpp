// Figures for the desktop host: one frame (update and draw) of the busiest table through
// SDL's software renderer at 960 x 640, start-up to the first drawn menu frame, and the
// process's peak memory after each.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game.h"
#include "hosts/desktop/desktop_loop.h"
#include "hosts/desktop/desktop_painter.h"
#include "hosts/desktop/desktop_session.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/headless/headless.h"
#include "platform/ad_service.h"
#include "platform/simple_ini_store.h"

namespace velmora {
namespace {

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool Tap(Game& game, std::string_view name) {
  const Object* o = game.engine.Find(name);
  if (o == nullptr) return false;
  const Box box = o->GetBox();
  game.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  game.Frame();
  return true;
}

template <class Test>
void FramesUntil(Game& game, Test test, int limit) {
  for (int i = 0; i < limit && !test(game.state); ++i) game.Frame();
}

// The table at its fullest: three lines at ten a line, every line a royal flush with its
// label and next-hand badge, the hold markers up, and the win counting up.
void BM_BusiestTableFrame(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    SdlPainter painter(renderer, Game::Art());
    SimpleIniStore ini(std::make_unique<MemoryTextStorage>());
    HeadlessAudio audio(Game::Art());
    ScriptedRandom random;
    NoAdService ads;
    HeadlessHost host;
    Platform platform{painter, audio, random, ini, ads, host};
    Game game(platform);
    audio.clock = &game.engine;
    random.queued = {9, 10, 11, 12, 13};  // ten to ace of one suit
    game.Start();
    game.Frame();
    bool ready = Tap(game, "PokerJOB") && Tap(game, "BetMax") && Tap(game, "DealSpin");
    FramesUntil(
        game, [](const GlobalState& g) { return g.stopped == 6; }, 1000);
    for (const char* card : {"AllCards6", "AllCards7", "AllCards8", "AllCards9", "AllCards10"})
      ready = ready && Tap(game, card);
    ready = ready && Tap(game, "DealSpin");
    FramesUntil(
        game, [](const GlobalState& g) { return g.win > 0; }, 2000);
    // Into the count-up, every label up.
    for (int i = 0; i < 120; ++i) game.Frame();
    if (!ready) state.SkipWithError("the table is not there to play on yet");
    for (auto _ : state) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      game.Frame();
    }
    state.counters["win"] = game.state.win;
    ReportPeakMemory(state);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BusiestTableFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// From nothing to the first menu frame on the window: video, window and renderer, the
// sounds synthesised and loaded, the painter and its fonts, game start (the save file read
// and written) and the frame drawn and shown.
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
  const bool offscreen =
      std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  std::string folder = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    std::filesystem::remove(std::filesystem::path(folder) / "savedata.ini");
    {
      // Without a display of its own the figure is taken offscreen (SDL_Quit forgets hints).
      if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      DesktopWindow window;
      std::string error;
      if (!window.Open(error)) {
        state.SkipWithError(error.c_str());
        break;
      }
      const DesktopTime time = DesktopTime::Real();
      DesktopSession session(window.renderer(), std::filesystem::path(folder) / "savedata.ini",
                             time);
      session.Start();
      ShowFrame(window, session);
      state.PauseTiming();
    }
    SDL_Quit();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  ReportPeakMemory(state);
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
