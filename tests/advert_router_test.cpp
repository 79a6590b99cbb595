// The adverts as every host shows them: the game's own house adverts handed out by Game,
// following the game type the record says is played, taking the input while they show; and
// no adverts at all for a host that wants none.
#include "hosts/kit/advert_router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"

namespace velmora {
namespace {

constexpr const char* kPromotesGame2 = "TRY DOUBLE DOUBLE BONUS";
constexpr int kTwoRounds = 6;  // the three house adverts twice over

class Router : public testing::Test {
 protected:
  using Time = std::chrono::steady_clock::time_point;

  // Shows the next advert over the game's frame and returns the texts painted, then closes it.
  std::vector<std::string> ShowOne() {
    AdService& service = router.service();
    service.LoadInterstitial();
    now += std::chrono::seconds(2);  // past the time a load takes
    EXPECT_TRUE(service.IsInterstitialLoaded());
    service.ShowInterstitial();
    EXPECT_TRUE(router.Showing());
    game.Frame();
    EXPECT_TRUE(router.AfterFrame(game.engine, devices.painter));
    std::vector<std::string> texts;
    for (const DrawnText& t : devices.painter.texts) texts.push_back(t.text);
    EXPECT_TRUE(router.Back());
    EXPECT_FALSE(router.Showing());
    return texts;
  }

  Time now{};
  SimpleIniStore ini{std::make_unique<MemoryTextStorage>()};
  HeadlessDevices devices{ini, Game::Art()};
  AdvertRouter router{Game::MakeHouseAdverts([this] { return now; })};
  Platform platform{devices.painter,  devices.audio, devices.random, ini,
                    router.service(), devices.host};
  Game game{platform};
};

TEST_F(Router, TheGamesHouseAdvertsNeverPromoteTheGameTypeTheRecordSaysIsPlayed) {
  router.Follow([this] { return game.CurrentGameType(); });
  game.Start();
  router.service().Initialise();
  for (int pokertype : {2, 1}) {
    SCOPED_TRACE(pokertype);
    game.state.pokertype = pokertype;
    int promoted = 0;
    for (int i = 0; i < kTwoRounds; ++i) {
      const std::vector<std::string> texts = ShowOne();
      promoted += static_cast<int>(std::count(texts.begin(), texts.end(), kPromotesGame2));
    }
    EXPECT_EQ(promoted, pokertype == 2 ? 0 : 2);
  }
}

TEST_F(Router, AShownAdvertTakesEveryTapAndTheBackKey) {
  game.Start();
  EXPECT_FALSE(router.Tap(480, 320)) << "no advert shows";
  EXPECT_FALSE(router.Back());
  router.service().Initialise();
  router.service().LoadInterstitial();
  now += std::chrono::seconds(2);
  router.service().ShowInterstitial();
  EXPECT_TRUE(router.Tap(480, 320));
  EXPECT_TRUE(router.Showing()) << "only its close button closes it";
  const Box close = router.CloseBox();
  EXPECT_TRUE(router.Tap((close.left + close.right) / 2, (close.top + close.bottom) / 2));
  EXPECT_FALSE(router.Showing());
}

// One frame, as a host runs it, with its painting written down: true when the host's
// picture changed.
bool Step(Game& game, AdvertRouter& router, HeadlessPainter& painter) {
  const long before = painter.painted;
  game.Frame();
  const bool changed = router.AfterFrame(game.engine, painter);
  EXPECT_EQ(changed, painter.painted != before) << "frame " << game.engine.now();
  return changed;
}

TEST_F(Router, AnAdvertIsPaintedWhenItComesAndWhenItGoesAndNothingInBetween) {
  HeadlessPainter& painter = devices.painter;
  std::vector<PaintedFrame> log;
  painter.log = &log;
  game.Start();
  router.service().Initialise();
  const auto tap = [this](const char* name) {
    const Box box = game.engine.Find(name)->GetBox();
    game.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  };
  tap("PokerJOB");
  for (int i = 0; i < 120; ++i) Step(game, router, painter);
  router.service().LoadInterstitial();
  now += std::chrono::seconds(2);
  router.service().ShowInterstitial();
  ASSERT_TRUE(router.Showing());
  EXPECT_TRUE(Step(game, router, painter)) << "the advert comes";
  // The table waiting for DEAL moves its button now and then: none of it would show through
  // the advert, and none of it wakes a sleeping host, only the animations' wraps do.
  int moved = 0, still = 0;
  for (int i = 0; i < 300; ++i) {
    ASSERT_FALSE(Step(game, router, painter)) << "frame " << game.engine.now();
    moved += game.engine.Find("DealSpin")->frame != 0;
    still += game.engine.StillFrames() > 0;
  }
  EXPECT_GT(moved, 0) << "the table moved under the advert";
  EXPECT_GT(still, 270) << "frames after which the host could sleep";
  const Box close = router.CloseBox();
  ASSERT_TRUE(router.Tap((close.left + close.right) / 2, (close.top + close.bottom) / 2));
  ASSERT_FALSE(router.Showing());
  log.clear();
  EXPECT_TRUE(Step(game, router, painter)) << "the advert goes";

  // The frame then painted is the table as it now stands, as a painting of the whole frame
  // has it; and from then on the table's changes are painted as they come.
  std::vector<PaintedFrame> whole;
  HeadlessPainter fresh;
  fresh.log = &whole;
  game.engine.DrawWith(fresh);
  ASSERT_EQ(log.size(), 1u);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(log[0].primitives, whole[0].primitives);
  int painted = 0;
  for (int i = 0; i < 60; ++i) painted += Step(game, router, painter);
  EXPECT_GT(painted, 0);
}

TEST(RouterWithoutAdverts, NeverHasOneToShow) {
  AdvertRouter router(nullptr);
  router.service().Initialise();
  router.service().LoadInterstitial();
  EXPECT_FALSE(router.service().IsInterstitialLoaded());
  router.service().ShowInterstitial();
  EXPECT_FALSE(router.Showing());
  EXPECT_FALSE(router.Tap(480, 320));
  EXPECT_FALSE(router.Back());
}

}  // namespace
}  // namespace velmora
