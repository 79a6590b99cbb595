// The save file's load-and-write path under libFuzzer: any bytes as the stored text, the
// game started over them, every figure written once. What the game then stores must read
// back to exactly the figures it holds, stay the same when written again, be no bigger than
// what it was given and its own figures need, and hold no figure that is not finite or is
// negative where the game never makes one so; a text set aside must be kept byte for byte.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

#include "../null_devices.h"
#include "platform/platform.h"
#include "platform/simple_ini_store.h"
#include "save/game_start.h"
#include "save/save_store.h"
#include "state/global_state.h"

namespace velmora {
namespace {

// A broken rule stops the run at once, with the input that broke it.
void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "save fuzz: broken: %s\n", rule);
  std::abort();
}

struct Run {
  explicit Run(std::optional<std::string> stored) {
    auto owned = std::make_unique<MemoryTextStorage>();
    owned->text = std::move(stored);
    storage = owned.get();
    store = std::make_unique<SimpleIniStore>(std::move(owned));
  }
  void Start() {
    Platform platform{painter, audio, random, *store, ads, host};
    LoadAtGameStart(g, platform);
  }
  void WriteAll(const GlobalState& from) {
    store->Open();
    for (const SaveKey& k : SavedKeys()) store->Write(k.section, k.key, from.*k.field);
    store->Close();
  }
  std::string Text() const { return storage->text.value_or(""); }

  NullPainter painter;
  NullAudio audio;
  NullRandom random;
  NoAdService ads;
  NullHost host;
  MemoryTextStorage* storage;
  std::unique_ptr<SimpleIniStore> store;
  GlobalState g;
};

constexpr double GlobalState::*kNeverNegative[] = {
    &GlobalState::credit,    &GlobalState::bestwin,     &GlobalState::wins,
    &GlobalState::spins,     &GlobalState::royals,      &GlobalState::fourofakinds,
    &GlobalState::gooseeggs, &GlobalState::firstlaunch, &GlobalState::denom,
    &GlobalState::speedpick, &GlobalState::pokertype,
};

}  // namespace
}  // namespace velmora

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every set-aside text says so on standard error; a million of them would drown the report.
  static NullBuffer quiet;
  std::cerr.rdbuf(&quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const std::string input(reinterpret_cast<const char*>(data), size);

  Run first(input);
  first.Start();
  const GlobalState& g = first.g;
  for (const SaveKey& k : SavedKeys()) Require(std::isfinite(g.*k.field), "a figure is finite");
  for (auto field : kNeverNegative)
    Require(g.*field >= 0, "no figure the game keeps whole is negative");
  Require(g.credit < 1e10 && g.bestwin < 1e10 && std::fabs(g.overall) < 1e10,
          "money stays within what the game shows exactly");
  if (first.store->SetAsideAtStart())
    Require(first.storage->kept.size() == 1 && first.storage->kept[0] == input,
            "a text set aside is kept byte for byte");

  first.WriteAll(g);
  Require(first.store->Saving(), "storing in memory succeeds");
  const std::string written = first.Text();

  // Read back, the same figures; written again, the same text.
  Run second(written);
  GlobalState read;
  LoadSavedKeys(*second.store, read);
  for (const SaveKey& k : SavedKeys())
    Require(read.*k.field == g.*k.field, "the text written reads back to the same figures");
  second.WriteAll(g);
  Require(second.Text() == written, "writing the same figures again gives the same text");
  Require(!second.store->SetAsideAtStart(), "the game's own text is never set aside");

  std::size_t lines = 1;
  for (char c : input) lines += c == '\n' || c == '\r';
  // Each of the player's lines is kept at most once, marked at most once as a comment; the
  // game's own part is 3 headers and 17 keys of at most a few hundred characters each.
  Require(written.size() <= input.size() + 2 * lines + 17 * 340 + 64, "the text does not grow");
  return 0;
}
