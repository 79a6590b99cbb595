/*
 * Checks which keys a save group sends to the store, in what order, and what loading gives for
 * keys present and absent. Calls go through a RecordingIniStore, which logs each one and passes it
 * on to a SimpleIniStore over a text held in memory, so a test can compare both the calls and the
 * stored text. NewRun replaces the stores and the text but keeps the log, so a test that compares
 * the log after an earlier run must clear it first. The figures come from Figures(), and the
 * expected lines spell out its values.
 */
#include "save/save_store.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/simple_ini_store.h"
#include "save/record_store.h"
#include "save_fakes.h"

namespace velmora {
namespace {

using testing_save::Figures;
using testing_save::IniContents;
using testing_save::Log;
using testing_save::ParseIni;
using testing_save::RecordingIniStore;

struct SaveStoreTest : ::testing::Test {
  SaveStoreTest() { NewRun(); }
  // A new run of the game over a save holding `text` (nothing at all when none is given).
  void NewRun(std::optional<std::string> text = std::nullopt) {
    auto owned = std::make_unique<MemoryTextStorage>();
    owned->text = std::move(text);
    // The raw pointer is taken before ownership moves into the store. It lets a test read the text
    // afterwards, and it is good only until the next NewRun, which destroys the old store and its
    // storage.
    storage = owned.get();
    ini = std::make_unique<SimpleIniStore>(std::move(owned));
    recording = std::make_unique<RecordingIniStore>(*ini, log);
  }
  MemoryTextStorage* storage;
  std::unique_ptr<SimpleIniStore> ini;
  Log log;
  std::unique_ptr<RecordingIniStore> recording;
};

TEST_F(SaveStoreTest, EachGroupWritesItsKeysInOrderAndOnlyThoseInOneOpening) {
  const struct {
    WriteGroup group;
    Log writes;
  } cases[] = {
      {WriteGroup::kWriteBack,
       {"Write prefs denom 25", "Write prefs music 3", "Write prefs theme 4",
        "Write prefs speedpick 1", "Write prefs pokertype 2"}},
      {WriteGroup::kFirstLaunchCredit, {"Write fakemoney credit 549.98"}},
      {WriteGroup::kFirstLaunch, {"Write prefs firstlaunch 7"}},
      {WriteGroup::kNewHand,
       {"Write fakemoney credit 549.98", "Write fakemoney overall -12.5",
        "Write fakemoney spins 40", "Write stats jacksorbetter -3.25",
        "Write stats doubledoublebonus 4.5", "Write stats tripledoublebonus -6",
        "Write record ddbphands 38", "Write record ddbpwagered 120.5", "Write record ddbpbet10 12",
        "Write record ddbptoplines2 6", "Write record toldtenaline 1"}},
      {WriteGroup::kLinePaid,
       {"Write fakemoney credit 549.98", "Write fakemoney overall -12.5",
        "Write fakemoney bestwin 100", "Write fakemoney wins 11", "Write fakemoney royals 1",
        "Write fakemoney fourofakinds 2", "Write stats jacksorbetter -3.25",
        "Write stats doubledoublebonus 4.5", "Write stats tripledoublebonus -6",
        "Write record ddbpwon 99.25", "Write record ddbpfinal8 5", "Write record ddbpfinal0 7",
        "Write record judged 30", "Write record besthold 21", "Write record givenup 4.75",
        "Write record givenupshare 0.625", "Write record sharedholds 8"}},
      {WriteGroup::kNoLinePaid,
       {"Write fakemoney gooseeggs 29", "Write record ddbpfinal8 5", "Write record ddbpfinal0 7",
        "Write record judged 30", "Write record besthold 21", "Write record givenup 4.75",
        "Write record givenupshare 0.625", "Write record sharedholds 8"}},
      {WriteGroup::kDenomination, {"Write prefs denom 25"}},
      {WriteGroup::kSpeed, {"Write prefs speedpick 1"}},
  };
  const GlobalState g = Figures();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.group));
    // Each case starts from no text, or the keys of the group before would still be in the one
    // compared below.
    NewRun();
    log.clear();
    SaveGroup(*recording, g, c.group);

    Log expected{"Open"};
    expected.insert(expected.end(), c.writes.begin(), c.writes.end());
    expected.push_back("Close");
    EXPECT_EQ(log, expected);

    // What reaches storage is those keys and nothing else.
    IniContents stored;
    for (const std::string& line : c.writes) {
      // "Write prefs denom 25" becomes stored["prefs"]["denom"] = "25". Splitting on spaces works
      // because no name or value here holds one.
      std::istringstream words(line);
      std::string write, section, key, value;
      words >> write >> section >> key >> value;
      stored[section][key] = value;
    }
    EXPECT_EQ(ParseIni(storage->text.value_or("")), stored);
  }
}

TEST_F(SaveStoreTest, LoadingReadsEveryKeyInOneOpeningAndAMissingKeyAsZero) {
  NewRun(
      "[prefs]\ndenom = 25\nmusic = 3\ntheme = 4\nspeedpick = 1\npokertype = 2\n"
      "firstlaunch = 7\n[fakemoney]\ncredit = 549.98\noverall = -12.5\nwins = 11\nspins = 40\n"
      "royals = 1\nfourofakinds = 2\ngooseeggs = 29\nbestwin = 100\n[stats]\n"
      "jacksorbetter = -3.25\ndoubledoublebonus = 4.5\ntripledoublebonus = -6\n");
  GlobalState g;
  LoadSavedKeys(*recording, g);
  const GlobalState want = Figures();
  for (const SaveKey& k : SavedKeys()) EXPECT_EQ(g.*k.field, want.*k.field) << k.key;
  EXPECT_EQ(log.front(), "Open");
  EXPECT_EQ(log.back(), "Close");
  // Reads only: the game's own keys, then the record's own section with its empty log of
  // mistakes.
  EXPECT_EQ(log.size(), SavedKeys().size() + RecordKeys().size() + 1 + 2);

  // g still holds 549.98 from the first load, so a credit of 0 shows that a missing key overwrites
  // the field instead of leaving it alone.
  NewRun("[prefs]\ndenom = 5\n");
  LoadSavedKeys(*recording, g);
  EXPECT_EQ(g.denom, 5);
  EXPECT_EQ(g.credit, 0);
  EXPECT_EQ(g.tripledoublebonus, 0);
}

}  // namespace
}  // namespace velmora
