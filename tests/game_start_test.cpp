/*
 * Runs the game's start against real save files and against storage in memory, then checks three
 * things: the figures loaded, the calls made and the text left behind. In the fixture, a recording
 * store wraps the file store and writes each call to a log shared with the random and ad fakes, so
 * one list shows the order across all of them. Each start clears that log and builds new stores,
 * so whatever passes from one run to the next goes through the file alone. Tests therefore edit
 * the file between starts, and read the log before starting again.
 */
#include "save/game_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "hosts/files/text_file.h"
#include "platform/simple_ini_store.h"
#include "save/record_store.h"
#include "save/save_store.h"
#include "save_fakes.h"
#include "state/global_state.h"

namespace velmora {
namespace {

using namespace testing_save;

// Compared as a whole, so an extra key fails as surely as a missing one. Figures that are read but
// not written at a first launch, such as wins and spins, must stay out of the file.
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
  // Takes the state by value, so a test can hand in leftover figures and get back what the start
  // made of them. The stores stay in the fixture afterwards, for later saves and for asking
  // whether a text was set aside.
  GlobalState Start(GlobalState g = {}) {
    log.clear();
    file_store = std::make_unique<SimpleIniStore>(std::make_unique<FileTextStorage>(path));
    recording = std::make_unique<RecordingIniStore>(*file_store, log);
    Platform platform{painter, audio, random, *recording, ads, host};
    LoadAtGameStart(g, platform);
    return g;
  }
  // Reads the disk and not the store, so a figure that was written but never stored does not show.
  IniContents File() const { return ParseIni(ReadFile(path)); }
  // Matches whole entries, so a count for "credit 500" does not take in "credit 5000".
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  // Order matters from here down: the path is built from the folder, the fakes need the log, and
  // the recording store, which wraps the file store, is declared last so that it is destroyed
  // first.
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
  // Leftovers the start has to clear. Left alone, these ten fields would add up to 50 in the sum
  // checked below.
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

  // One opening for all the reads, then the seeding, then one opening for all the writes, with the
  // ads last. The credit grant falls between the preferences and the launch count.
  Log expected{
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
      "SeedForRun",
      "Open",
      "Write prefs denom 1",
      "Write prefs music 1",
      "Write prefs theme 1",
      "Write prefs speedpick 2",
      "Write prefs pokertype 1",
      "Write fakemoney credit 500",
      "Write prefs firstlaunch 1",
      "Close",
      "Initialise",
  };
  // The player's own record is read in the same opening, after every other stored figure.
  const auto close = std::find(expected.begin(), expected.end(), "Close");
  // Built from the game's own list of record keys, so a key added there is expected here without
  // an edit.
  std::vector<std::string> record;
  for (const RecordKey& k : RecordKeys()) record.push_back("Read record " + k.key);
  // The log of mistakes says how many it holds; with none, nothing more is read.
  record.push_back("Read record mistakes");
  // The search stopped at the first Close, the one that ends the reading, so the record goes in
  // ahead of it. The insertion invalidates the iterator, which must not be used again.
  expected.insert(close, record.begin(), record.end());
  EXPECT_EQ(log, expected);
}

// Storage that counts what is stored in it.
struct CountingStorage : MemoryTextStorage {
  using MemoryTextStorage::MemoryTextStorage;
  bool Store(const std::string& in, std::string& error) override {
    // Counted before the base class is called, so a store that fails would count too.
    ++stores;
    return MemoryTextStorage::Store(in, error);
  }
  int stores = 0;
};

TEST(GameStart, StoresTheSaveOnceWithTheTextItsWriteGroupsLeaveOneByOne) {
  const struct {
    const char* name;
    const char* before;  // nullptr: nothing stored yet
  } cases[] = {
      {"first launch", nullptr},
      {"later launch", "[prefs]\ndenom=5\nfirstlaunch=2\n[fakemoney]\ncredit=12.5\n"},
      {"edited", "; the player's note\n[prefs]\nspeedpick = 9\nfirstlaunch=1\n[mine]\nx=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each call gives separate storage with the same starting text, so the two ways of writing
    // cannot affect each other.
    auto make = [&] {
      auto storage = std::make_unique<CountingStorage>();
      if (c.before != nullptr) storage->text = c.before;
      return storage;
    };
    auto owned = make();
    // Taken before the move. The store then owns the storage, but the object stays where it is, so
    // the reference holds as long as the store lives.
    CountingStorage& storage = *owned;
    SimpleIniStore ini(std::move(owned));
    NullPainter painter;
    NullAudio audio;
    NullHost host;
    Log log;
    LoggingRandom random{log};
    LoggingAds ads{log};
    Platform platform{painter, audio, random, ini, ads, host};
    GlobalState g;
    LoadAtGameStart(g, platform);
    EXPECT_EQ(storage.stores, 1);

    // The same figures written group by group, each in an opening of its own.
    auto other = make();
    CountingStorage& apart = *other;
    SimpleIniStore alone(std::move(other));
    // Only the reading matters here, and its figures are dropped. What gets written below comes
    // from the finished start, with its defaults and raised launch count.
    GlobalState read;
    LoadSavedKeys(alone, read);
    SaveGroup(alone, g, WriteGroup::kWriteBack);
    // Only the case with nothing stored gets the grant; the other two already hold a launch count.
    if (c.before == nullptr) SaveGroup(alone, g, WriteGroup::kFirstLaunchCredit);
    SaveGroup(alone, g, WriteGroup::kFirstLaunch);
    EXPECT_EQ(storage.text, apart.text);
  }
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
    // Every case begins from a true first launch, which leaves a count of 1 and a credit of 500 to
    // edit.
    std::filesystem::remove(path);
    Start();
    IniContents edited = File();
    if (c.credit != nullptr) {
      edited["fakemoney"]["credit"] = c.credit;
    } else {
      // A missing credit reads as 0 and not as a new 500, because the grant depends on the launch
      // count and not on the balance.
      edited["fakemoney"].erase("credit");
    }
    WriteFile(path, IniFileText(edited));

    GlobalState g = Start();
    EXPECT_EQ(g.firstlaunch, 2);
    EXPECT_EQ(g.credit, c.balance);
    // The log holds the second start alone, so the grant made by the first one is not counted.
    EXPECT_EQ(Count("Write fakemoney credit 500"), 0);
    EXPECT_EQ(File().at("prefs").at("firstlaunch"), "2");
    // A removed credit stays removed: a later launch does not write the key back.
    EXPECT_EQ(File().at("fakemoney").count("credit"), c.credit != nullptr ? 1u : 0u);
    g = Start();
    EXPECT_EQ(g.firstlaunch, 3);
  }
}

TEST_F(GameStartTest, EditedOrBrokenFilesKeepWhatCanBeReadAndTakeDefaultsForTheRest) {
  // A fixed seed gives the same noise on every run.
  std::mt19937 generator(5);
  std::string noise(1500, '\0');
  for (char& c : noise) c = static_cast<char>(generator());
  // With no equals sign left, no line can pass for a key and its value, which is what gets the
  // text set aside below.
  for (char& c : noise)
    if (c == '=') c = '-';
  std::string megabytes = "[prefs]\ndenom = 5\nfirstlaunch = 4\n";
  while (megabytes.size() < (3u << 20)) megabytes += "; a long note from the player\n";
  // Each prefix ends inside the section its cases add to. Sections may repeat and the last value
  // wins: in "duplicates" the launch count goes from 3 to 8 and the start makes it 9, while credit
  // 7 replaces 20.
  const std::string played = "[prefs]\nfirstlaunch = 3\n[fakemoney]\ncredit = 20\n[prefs]\n";
  const std::string launched = "[prefs]\nfirstlaunch=1\n[fakemoney]\n";

  // A bad preference falls back to its default, and a bad credit to 0 without a new grant. The
  // credit limit is exclusive: 10000000000 reads 0, 9999999999.99 is kept. An unusable launch
  // count still means the game has run before, so it is taken as 1 and raised to 2, and the credit
  // of 7 stays.
  const struct {
    const char* name;
    std::string bytes;
    double denom, speedpick, pokertype;
    const char* game;
    double credit, firstlaunch;
  } cases[] = {
      {"megabytes", megabytes, 5, 2, 1, "JACKS OR BETTER", 0, 5},
      {"outside any section", "denom = 5\nfirstlaunch = 4\n", 1, 2, 1, "JACKS OR BETTER", 500, 1},
      {"denom 7", played + "denom=7\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"denom 2.5", played + "denom=2.5\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"denom 50", played + "denom=50\n", 50, 2, 1, "JACKS OR BETTER", 20, 4},
      {"speedpick 9", played + "speedpick=9\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"speedpick 4", played + "speedpick=4\n", 1, 4, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype -1", played + "pokertype=-1\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype 2.5", played + "pokertype=2.5\n", 1, 2, 1, "JACKS OR BETTER", 20, 4},
      {"pokertype 2", played + "pokertype=2\n", 1, 2, 2, "DOUBLE DOUBLE BONUS", 20, 4},
      {"pokertype 3", played + "pokertype=3\n", 1, 2, 3, "TRIPLE DOUBLE BONUS", 20, 4},
      {"credit nan", launched + "credit=nan\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit 1e400", launched + "credit=1e400\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit 1e307", launched + "credit=1e307\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit at the limit", launched + "credit=10000000000\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit below the limit", launched + "credit=9999999999.99\n", 1, 2, 1, "JACKS OR BETTER",
       9999999999.99, 2},
      {"credit negative", launched + "credit=-100000\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit 12abc", launched + "credit=12abc\n", 1, 2, 1, "JACKS OR BETTER", 0, 2},
      {"credit past the cent", played + "[fakemoney]\ncredit=12.3456\n", 1, 2, 1, "JACKS OR BETTER",
       12.35, 4},
      {"firstlaunch -1", "[prefs]\nfirstlaunch=-1\n[fakemoney]\ncredit=7\n", 1, 2, 1,
       "JACKS OR BETTER", 7, 2},
      {"firstlaunch 0.5", "[prefs]\nfirstlaunch=0.5\n[fakemoney]\ncredit=7\n", 1, 2, 1,
       "JACKS OR BETTER", 7, 2},
      {"firstlaunch 1e300", "[prefs]\nfirstlaunch=1e300\n[fakemoney]\ncredit=7\n", 1, 2, 1,
       "JACKS OR BETTER", 7, 2},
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
    // The corrected figure replaces the bad one in the file too, so denom=7 is stored as 1.
    EXPECT_EQ(file.at("prefs").at("denom"), ExactText(c.denom));
    EXPECT_EQ(file.at("prefs").at("speedpick"), ExactText(c.speedpick));
    EXPECT_EQ(file.at("prefs").at("pokertype"), ExactText(c.pokertype));
    EXPECT_EQ(file.at("prefs").at("firstlaunch"), ExactText(c.firstlaunch));
    EXPECT_FALSE(file_store->SetAsideAtStart());
  }

  // Only a file with no figure in it at all is set aside, and then it is kept beside the save.
  WriteFile(path, noise);
  const GlobalState g = Start();
  EXPECT_EQ(g.credit, 500);
  EXPECT_EQ(g.firstlaunch, 1);
  EXPECT_EQ(File(), kFirstLaunchFile);
  EXPECT_TRUE(file_store->SetAsideAtStart());
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("savedata.ini.unreadable-")) continue;
    ++kept;
    // Only the length is compared: any fifteen characters after the prefix will do.
    EXPECT_EQ(name.size(), std::string("savedata.ini.unreadable-20261224-051500").size()) << name;
    EXPECT_EQ(ReadFile(entry.path()), noise);
  }
  // The folder is shared with all the cases above, so a single copy also shows that none of them
  // left one.
  EXPECT_EQ(kept, 1);
}

TEST_F(GameStartTest, CountsThatAreNotWholeOrNotPositiveReadZeroAndNetResultsKeepTheirSign) {
  WriteFile(path,
            "[prefs]\nfirstlaunch=3\n[fakemoney]\ncredit=20\noverall=-50.25\nwins=2.5\n"
            "spins=-4\nroyals=1e12\nfourofakinds=3\ngooseeggs=7\nbestwin=-5\n[stats]\n"
            "jacksorbetter=-1e11\ndoubledoublebonus=-9999999999.99\ntripledoublebonus=12.005\n");
  // The launch count of 3 keeps this from being a first launch. Royals of 1e12 is whole but too
  // large, so it reads 0, as does -1e11 for a net result; 12.005 is rounded to the cent, giving
  // 12.01.
  const GlobalState g = Start();
  EXPECT_EQ(g.overall, -50.25);
  EXPECT_EQ(g.wins, 0);
  EXPECT_EQ(g.spins, 0);
  EXPECT_EQ(g.royals, 0);
  EXPECT_EQ(g.fourofakinds, 3);
  EXPECT_EQ(g.gooseeggs, 7);
  EXPECT_EQ(g.bestwin, 0);
  EXPECT_EQ(g.jacksorbetter, 0);
  EXPECT_EQ(g.doubledoublebonus, -9999999999.99);
  EXPECT_EQ(g.tripledoublebonus, 12.01);
}

TEST_F(GameStartTest, AnUnwritableSaveFolderLeavesPlayGoingWithOneLineOnStandardError) {
  // A plain file in the folder's place makes the path impossible to create, whatever rights the
  // user running the test has.
  WriteFile(folder / "plain", "a file where the save folder should be");
  path = folder / "plain" / "savedata.ini";
  ::testing::internal::CaptureStderr();
  GlobalState g = Start();
  g.spins = 1;
  // A second save that fails as well. The capture spans both, so the single line expected below
  // means the failure is not reported again.
  SaveGroup(*recording, g, WriteGroup::kNewHand);
  const std::string report = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
  EXPECT_EQ(report.back(), '\n');
  EXPECT_NE(report.find(path.string()), std::string::npos) << report;
  // The grant and the defaults hold in memory although nothing was stored.
  EXPECT_EQ(g.credit, 500);
  EXPECT_EQ(g.firstlaunch, 1);
  EXPECT_EQ(g.denom, 1);
  EXPECT_EQ(Count("Initialise"), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmora
