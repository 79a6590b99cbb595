/*
 * Tallies a million draws and tests their evenness with a chi-square sum, then starts a whole game
 * twice from empty storage and compares the first five cards dealt.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"

namespace velmora {
namespace {

TEST(SystemRandom, DealsEveryCardWithEqualChance) {
  SystemRandom random;
  random.Seed(12345);
  constexpr int kDraws = 1'000'000;
  // Indexed by the card code, 1 to 52, so slot 0 stays empty; the range asserts end the test
  // before a bad code is used as an index.
  std::array<int, 53> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int card = random.Card();
    ASSERT_GE(card, 1);
    ASSERT_LE(card, 52);
    ++counts[card];
  }
  const double expected = kDraws / 52.0;
  double chi2 = 0;
  for (int card = 1; card <= 52; ++card)
    chi2 += (counts[card] - expected) * (counts[card] - expected) / expected;
  // 51 degrees of freedom: the 99.9th percentile of chi-square is about 87.
  EXPECT_LT(chi2, 87) << "card counts stray further from uniform than chance allows";
}

// The real start path seeds from the system's entropy: two runs must not deal alike.
TEST(SystemRandom, TwoGameStartsDealDifferently) {
  auto deal = [] {
    SimpleIniStore ini(std::make_unique<MemoryTextStorage>());
    HeadlessDevices devices(ini, Game::Art());
    // Not seeded here, so seeding is left to the game's start.
    SystemRandom real;
    Platform platform{devices.painter, devices.audio, real, ini, devices.ads, devices.host};
    Game game(platform);
    game.Start();
    auto tap = [&](const char* name) {
      const Box box = game.engine.Find(name)->GetBox();
      game.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      game.Frame();
    };
    tap("PokerJOB");
    tap("DealSpin");
    // The cap keeps a deal that never reaches 6 from hanging the test.
    for (int frame = 0; frame < 1000 && game.state.stopped != 6; ++frame) game.Frame();
    return std::vector<double>(game.state.z.begin() + 1, game.state.z.begin() + 6);
  };
  // Five ordered cards can fall 52*51*50*49*48 = 311,875,200 ways, so a chance match is
  // negligible.
  EXPECT_NE(deal(), deal());
}

}  // namespace
}  // namespace velmora
