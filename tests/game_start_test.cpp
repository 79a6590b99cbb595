#include "save/game_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/simple_ini_store.h"
#include "play/global_state.h"
#include "save/save_store.h"
#include "save_fakes.h"

namespace velmora {
namespace {

using namespace testing_save;

const IniContents kFirstLaunchFile{
    {"prefs",
     {{"denom", "1"},
      {"music", "1"},
      {"theme", "1"},
      {"speedpick", "2"},
      {"pokertype", "1"},
      {"firstlaunch", "1"}}},
    {"fakemoney", {{"credit", "500"}}},
};

// One run of the game after another over the same save folder, each with a store of its own.
struct GameStartTest : ::testing::Test {
  GlobalState Start(GlobalState g = {}) {
    log.clear();
    file_store = std::make_unique<SimpleIniStore>(path);
    recording = std::make_unique<RecordingIniStore>(*file_store, log);
    Platform platform{painter, audio, random, *recording, ads, host};
    LoadAtGameStart(g, platform);
    return g;
  }
  IniContents File() const { return ParseIni(ReadFile(path)); }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  TempFolder folder;
  std::filesystem::path path = folder / "savedata.ini";
  Log log;
  NullPainter painter;
  NullAudio audio;
  NullHost host;
  LoggingRandom random{log};
  LoggingAds ads{log};
  std::unique_ptr<SimpleIniStore> file_store;
  std::unique_ptr<RecordingIniStore> recording;
};

TEST_F(GameStartTest, FirstLaunchWithNoFileWritesTheDefaultsAndTheGrantInOrder) {
  GlobalState before;
  for (auto field :
       {&GlobalState::statsflashing, &GlobalState::royalspercent, &GlobalState::fourofakindspercent,
        &GlobalState::gooseeggspercent, &GlobalState::colorchange, &GlobalState::wonahand,
        &GlobalState::sessionwagered, &GlobalState::sessionmoney, &GlobalState::sessionpercent,
        &GlobalState::adisready})
    before.*field = 5;
  const GlobalState g = Start(before);

  EXPECT_EQ(File(), kFirstLaunchFile);
  EXPECT_EQ(g.denom, 1);
  EXPECT_EQ(g.music, 1);
  EXPECT_EQ(g.theme, 1);
  EXPECT_EQ(g.speedpick, 2);
  EXPECT_EQ(g.pokertype, 1);
  EXPECT_EQ(g.pokergame, "JACKS OR BETTER");
  EXPECT_EQ(g.firstlaunch, 1);
  EXPECT_EQ(g.credit, 500);
  EXPECT_EQ(g.overall, 0);
  EXPECT_EQ(g.statsflashing + g.royalspercent + g.fourofakindspercent + g.gooseeggspercent +
                g.colorchange + g.wonahand + g.sessionwagered + g.sessionmoney + g.sessionpercent +
                g.adisready,
            0);

  const Log expected{
      "Open",
      "Read prefs denom",
      "Read prefs music",
      "Read prefs theme",
      "Read prefs speedpick",
      "Read prefs pokertype",
      "Read prefs firstlaunch",
      "Read fakemoney credit",
      "Read fakemoney overall",
      "Read fakemoney wins",
      "Read fakemoney spins",
      "Read fakemoney royals",
      "Read fakemoney fourofakinds",
      "Read fakemoney gooseeggs",
      "Read fakemoney bestwin",
      "Read stats jacksorbetter",
      "Read stats doubledoublebonus",
      "Read stats tripledoublebonus",
      "Close",
      "Open",
      "Write prefs denom 1",
      "Write prefs music 1",
      "Write prefs theme 1",
      "Write prefs speedpick 2",
      "Write prefs pokertype 1",
      "Close",
      "SeedForRun",
      "Open",
      "Write fakemoney credit 500",
      "Close",
      "Open",
      "Write prefs firstlaunch 1",
      "Close",
      "Initialise",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(GameStartTest, LaterLaunchesCountUpAndKeepTheStoredBalanceWithoutAGrant) {
  const struct {
    const char* name;
    const char* credit;  // as edited between the runs; nullptr: the key removed
    double balance;
  } cases[] = {
      {"balance kept", "12.5", 12.5},
      {"empty balance", "0", 0},
      {"credit removed", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    Start();
    IniContents edited = File();
    if (c.credit != nullptr) {
      edited["fakemoney"]["credit"] = c.credit;
    } else {
      edited["fakemoney"].erase("credit");
    }
    WriteFile(path, IniText(edited));

    GlobalState g = Start();
    EXPECT_EQ(g.firstlaunch, 2);
    EXPECT_EQ(g.credit, c.balance);
    EXPECT_EQ(Count("Write fakemoney credit 500"), 0);
    EXPECT_EQ(File().at("prefs").at("firstlaunch"), "2");
    EXPECT_EQ(File().at("fakemoney").count("credit"), c.credit != nullptr ? 1u : 0u);
    g = Start();
    EXPECT_EQ(g.firstlaunch, 3);
  }
}

TEST_F(GameStartTest, EditedOrBrokenFilesStartWithDefaultsAndNeverCrash) {
  std::mt19937 generator(5);
  std::string noise(1500, '\0');
  for (char& c : noise) c = static_cast<char>(generator());
  std::string megabytes;
  while (megabytes.size() < (3u << 20)) megabytes += "[prefs]\ndenom = 5\nfirstlaunch = 4\n";
  const std::string played = "[prefs]\nfirstlaunch = 3\n[fakemoney]\ncredit = 20\n[prefs]\n";

  const struct {
    const char* name;
    std::string bytes;
    double denom, speedpick, pokertype;
    const char* game;
    double credit, firstlaunch;
  } cases[] = {
      {"random bytes", noise, 1, 2, 1, "JACKS OR BETTER", 500, 1},
      {"megabytes", megabytes, 1, 2, 1, "JACKS OR BETTER", 500, 1},
      {"not ini", "denom = 5\nfirstlaunch = 4\n", 1, 2, 1, "JACKS OR BETTER", 500, 1},
      {"denom 7", played + "denom=7\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"denom 2.5", played + "denom=2.5\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"denom 50", played + "denom=50\n", 50, 2, 1, "JACKS OR BETTER", 20, 4},
      {"speedpick 9", played + "speedpick=9\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"speedpick 4", played + "speedpick=4\n", 1, 4, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype -1", played + "pokertype=-1\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype 2.5", played + "pokertype=2.5\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype 2", played + "pokertype=2\n", 1, 2, 2, "DOUBLE DOUBLE BONUS", 20, 4},
      {"pokertype 3", played + "pokertype=3\n", 1, 2, 3, "TRIPLE DOUBLE BONUS", 20, 4},
      {"credit nan", "[prefs]\nfirstlaunch=1\n[fakemoney]\ncredit=nan\n", 1, 2, 1,
       "JACKS OR BETTER", 0, 2},
      {"credit 1e400", "[prefs]\nfirstlaunch=1\n[fakemoney]\ncredit=1e400\n", 1, 2, 1,
       "JACKS OR BETTER", 0, 2},
      {"credit 12abc", "[prefs]\nfirstlaunch=1\n[fakemoney]\ncredit=12abc\n", 1, 2, 1,
       "JACKS OR BETTER", 0, 2},
      {"credit past the cent", played + "[fakemoney]\ncredit=12.3456\n", 1, 2, 1, "JACKS OR BETTER",
       12.35, 4},
      {"duplicates", played + "denom=5\ndenom=10\nfirstlaunch=8\n[fakemoney]\ncredit=7\n", 10, 2, 1,
       "JACKS OR BETTER", 7, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.bytes);
    const GlobalState g = Start();
    EXPECT_EQ(g.denom, c.denom);
    EXPECT_EQ(g.speedpick, c.speedpick);
    EXPECT_EQ(g.pokertype, c.pokertype);
    EXPECT_EQ(g.pokergame, c.game);
    EXPECT_EQ(g.credit, c.credit);
    EXPECT_EQ(g.firstlaunch, c.firstlaunch);
    const IniContents file = File();
    EXPECT_EQ(file.at("prefs").at("denom"), ExactText(c.denom));
    EXPECT_EQ(file.at("prefs").at("speedpick"), ExactText(c.speedpick));
    EXPECT_EQ(file.at("prefs").at("pokertype"), ExactText(c.pokertype));
    EXPECT_EQ(file.at("prefs").at("firstlaunch"), ExactText(c.firstlaunch));
    if (c.firstlaunch == 1) {
      EXPECT_EQ(file, kFirstLaunchFile);  // replaced whole
    }
  }
}

TEST_F(GameStartTest, AnUnwritableSaveFolderLeavesPlayGoingWithOneLineOnStandardError) {
  WriteFile(folder / "plain", "a file where the save folder should be");
  path = folder / "plain" / "savedata.ini";
  ::testing::internal::CaptureStderr();
  GlobalState g = Start();
  g.spins = 1;
  SaveGroup(*recording, g, WriteGroup::kNewHand);
  const std::string report = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
  EXPECT_EQ(report.back(), '\n');
  EXPECT_NE(report.find(path.string()), std::string::npos) << report;
  EXPECT_EQ(g.credit, 500);
  EXPECT_EQ(g.firstlaunch, 1);
  EXPECT_EQ(g.denom, 1);
  EXPECT_EQ(Count("Initialise"), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmora
