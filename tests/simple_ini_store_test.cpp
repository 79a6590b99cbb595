/*
 * Checks how SimpleIniStore turns INI text held by a storage object into numbers and back. Each
 * test drives the store in groups of Open, Read or Write, and Close, mostly through
 * StoreOverMemory. The TestStorage beneath it can be told to fail and counts every load and store,
 * so the tests can tell an attempt that failed from one never made. Results are checked in three
 * places: the numbers read back, the text left in the storage, and what was printed to stderr. The
 * later tests cover unusable text, failed stores and failed loads, where the concern is that a
 * player's saved text is never lost.
 */
#include "platform/simple_ini_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "save_fakes.h"

namespace velmora {
namespace {

using testing_save::IniContents;
using testing_save::ParseIni;

// Memory that can be told to fail, and counts what reaches it.
class TestStorage : public MemoryTextStorage {
 public:
  using MemoryTextStorage::MemoryTextStorage;
  // Failed tries are counted too, because the increment comes before the check. With unreadable at
  // 2, two calls fail, loads stands at 2, and a third call would reach the real text.
  Loaded Load(std::string& out, std::string& error) override {
    ++loads;
    if (unreadable > 0) {
      --unreadable;
      error = "permission denied";
      return Loaded::kUnreadable;
    }
    return MemoryTextStorage::Load(out, error);
  }
  bool Store(const std::string& in, std::string& error) override {
    // Counting ahead of the failure check lets a test see that a store was attempted even though
    // nothing was kept.
    ++stores;
    if (fail) {
      error = "disk full";
      return false;
    }
    return MemoryTextStorage::Store(in, error);
  }
  std::string Name() const override { return "test storage"; }

  bool fail = false;
  int unreadable = 0;  // loads still to fail
  int loads = 0;
  int stores = 0;
};

// Owns a store over a TestStorage and keeps a plain pointer to that storage for the test to
// inspect. The store owns the storage, so the pointer is good only as long as the store lives.
struct StoreOverMemory {
  explicit StoreOverMemory(std::string text = {}) {
    auto owned = std::make_unique<TestStorage>();
    // An empty argument leaves the storage's own text untouched instead of assigning an empty
    // string.
    if (!text.empty()) owned->text = std::move(text);
    // The address has to be taken before the next line moves the pointer away, since owned is null
    // afterwards.
    storage = owned.get();
    store = std::make_unique<SimpleIniStore>(std::move(owned));
  }
  void WriteOne(std::string_view section, std::string_view key, double value) {
    store->Open();
    store->Write(section, key, value);
    store->Close();
  }
  // Each call is a whole group of its own, so two calls in a row also show what the store carries
  // from one Close to the next Open.
  double ReadOne(std::string_view section, std::string_view key) {
    store->Open();
    const double value = store->Read(section, key);
    store->Close();
    return value;
  }
  // Reads the text with the tests' own parser instead of the store's, so an error shared by the
  // store's reading and writing cannot hide itself.
  IniContents Stored() const { return ParseIni(storage->text.value_or("")); }

  TestStorage* storage;
  std::unique_ptr<SimpleIniStore> store;
};

// Counts line ends, so a report without a closing newline counts as no line at all.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SimpleIniStore, StoresNumbersInExactFixedFormAndReadsThemBack) {
  // The large value must be written out in digits, not as 1e+21, and 0.1 must not show the tail of
  // its binary form. Reading back is compared exactly, with no tolerance.
  const struct {
    const char* key;
    double value;
    const char* text;
  } cases[] = {{"credit", 549.98, "549.98"},
               {"overall", -12.5, "-12.5"},
               {"bestwin", 100000, "100000"},
               {"spins", 1e21, "1000000000000000000000"},
               {"wins", 0.1, "0.1"}};
  StoreOverMemory memory;
  memory.store->Open();
  for (const auto& c : cases) memory.store->Write("fakemoney", c.key, c.value);
  memory.store->Close();
  const IniContents stored = memory.Stored();
  for (const auto& c : cases) {
    EXPECT_EQ(stored.at("fakemoney").at(c.key), c.text);
    EXPECT_EQ(memory.ReadOne("fakemoney", c.key), c.value);
  }
}

TEST(SimpleIniStore, ReadsZeroForWhatIsNotOneFiniteNumber) {
  // A value counts only if all of it is a number: 12abc and 1,5 give 0, not the 12 or 1 they begin
  // with. 1e400 is too large for a double and also gives 0. A trailing comment is cut off first,
  // so "12 ; x" reads 12.
  const struct {
    const char* text;
    double value;
  } cases[] = {{"nan", 0},     {"inf", 0}, {"1e400", 0},  {"12abc", 0},
               {"", 0},        {"1,5", 0}, {"0x10", 0},   {"12 ; x", 12},
               {"12.5", 12.5}, {"-3", -3}, {"1e3", 1000}, {"\"7\"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    StoreOverMemory memory(std::string("[fakemoney]\ncredit = ") + c.text + "\n");
    EXPECT_EQ(memory.ReadOne("fakemoney", "credit"), c.value);
    EXPECT_EQ(memory.ReadOne("fakemoney", "missing"), 0);
    EXPECT_EQ(memory.ReadOne("nosuchsection", "credit"), 0);
  }
}

TEST(SimpleIniStore, ADuplicateKeyOrSectionReadsItsLastValueAndIsStoredOnce) {
  StoreOverMemory memory(
      "[prefs]\ndenom = 5\ndenom = 10\n[fakemoney]\ncredit = 1\n[prefs]\ndenom = 25\n"
      "speedpick = 3\n[fakemoney]\ncredit = 2\n");
  // The key appears as 5, 10 and then 25 in the second [prefs], and the last one wins. Next,
  // speedpick stands only in that second section, which shows that repeated sections are merged.
  EXPECT_EQ(memory.ReadOne("prefs", "denom"), 25);
  EXPECT_EQ(memory.ReadOne("prefs", "speedpick"), 3);
  EXPECT_EQ(memory.ReadOne("fakemoney", "credit"), 2);

  memory.WriteOne("prefs", "denom", 50);
  const std::string& text = *memory.storage->text;
  // The first and last positions agree only when the word occurs once or not at all; the
  // comparison of the whole contents below rules out its absence.
  EXPECT_EQ(text.find("denom"), text.rfind("denom")) << text;
  EXPECT_EQ(text.find("[prefs]"), text.rfind("[prefs]")) << text;
  EXPECT_EQ(memory.Stored(), (IniContents{{"prefs", {{"denom", "50"}, {"speedpick", "3"}}},
                                          {"fakemoney", {{"credit", "2"}}}}));
}

TEST(SimpleIniStore, TheStoredTextIsReadOnceAndEveryStoreKeepsTheOtherLines) {
  StoreOverMemory memory("; kept\n[prefs]\ndenom = 5\nmusic = 1\n[stats]\njacksorbetter = -3\n");
  memory.WriteOne("prefs", "denom", 10);
  EXPECT_EQ(memory.Stored(), (IniContents{{"prefs", {{"denom", "10"}, {"music", "1"}}},
                                          {"stats", {{"jacksorbetter", "-3"}}}}));
  EXPECT_NE(memory.storage->text->find("; kept"), std::string::npos);

  // One running copy owns the save: what it wrote is what counts, whatever changed behind it.
  memory.storage->text = "[prefs]\ndenom = 100\n";
  EXPECT_EQ(memory.ReadOne("prefs", "denom"), 10);
  EXPECT_EQ(memory.ReadOne("prefs", "music"), 1);
  // Three groups have been opened by now, yet the storage was asked for its text only by the
  // first.
  EXPECT_EQ(memory.storage->loads, 1);
}

TEST(SimpleIniStore, ClosingStoresOnlyWhenSomethingWasWritten) {
  StoreOverMemory memory("[prefs]\ndenom = 5\n");
  memory.ReadOne("prefs", "denom");
  memory.store->Open();
  memory.store->Close();
  EXPECT_EQ(memory.storage->stores, 0);
  // Writing the value already stored still counts as a write: 5 over 5 causes one store.
  memory.WriteOne("prefs", "denom", 5);
  EXPECT_EQ(memory.storage->stores, 1);
}

TEST(SimpleIniStore, TextWithNoFigureInItIsSetAsideWholeAndANewOneStarted) {
  std::mt19937 generator(11);
  std::string noise(2000, '\0');
  for (char& c : noise) c = static_cast<char>(generator());
  // With every equals sign replaced, no line of the noise can be a key with a number, whatever the
  // generator yields.
  for (char& c : noise)
    if (c == '=') c = '-';
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"random bytes", noise},
      {"prose", "Dear diary,\nno figures here\n"},
      {"sections only", "[prefs]\n; nothing yet\n[stats]\n"},
      {"words for numbers", "[prefs]\ndenom = five\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreOverMemory memory(c.text);
    ::testing::internal::CaptureStderr();
    memory.store->Open();
    // The capture ends before anything is read or written, so the report has to come from Open
    // itself.
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(memory.store->Read("prefs", "denom"), 0);
    EXPECT_TRUE(memory.store->SetAsideAtStart());
    memory.store->Write("prefs", "denom", 1);
    memory.store->Close();
    // The whole text must be kept byte for byte, null bytes included, before the new one takes its
    // place.
    EXPECT_EQ(memory.storage->kept, std::vector<std::string>{c.text});
    EXPECT_EQ(memory.Stored(), (IniContents{{"prefs", {{"denom", "1"}}}}));
    EXPECT_EQ(Lines(report), 1) << report;
    EXPECT_NE(report.find("memory 1"), std::string::npos) << report;
  }
  // Empty or blank text holds nothing worth keeping, so it must not be treated as damaged.
  for (const char* nothing : {"", " \n\r\n\t"}) {
    StoreOverMemory memory(nothing);
    memory.WriteOne("prefs", "denom", 1);
    EXPECT_FALSE(memory.store->SetAsideAtStart());
    EXPECT_TRUE(memory.storage->kept.empty());
  }
}

TEST(SimpleIniStore, PrintableGarbageNeverBreaksParsingOrWriting) {
  // The alphabet is mostly INI punctuation, digits and the letters of "denom", so that near-valid
  // lines and real denom keys turn up often.
  const std::string alphabet = "[]=;# \t\r\nabcdenom0123456789.-e";
  std::mt19937 generator(3);
  for (int round = 0; round < 200; ++round) {
    std::string text(std::uniform_int_distribution<int>(0, 600)(generator), ' ');
    for (char& c : text) c = alphabet[generator() % alphabet.size()];
    StoreOverMemory memory(text);
    memory.WriteOne("prefs", "denom", 25);
    EXPECT_EQ(memory.ReadOne("prefs", "denom"), 25) << text;
    const std::string first = memory.storage->text.value_or("");
    // Feeding the output back in and writing the same value must change nothing. The first pass
    // always leaves denom = 25 in the text, so the second store has a figure to read and does not
    // start afresh.
    StoreOverMemory again(first);
    again.WriteOne("prefs", "denom", 25);
    EXPECT_EQ(again.storage->text.value_or(""), first) << text;
  }
}

TEST(SimpleIniStore, AFailureIsReportedInOneLineOnceUntilAStoreSucceedsAgain) {
  StoreOverMemory memory("[prefs]\ndenom = 5\n");
  memory.storage->fail = true;
  ::testing::internal::CaptureStderr();
  for (int group = 0; group < 3; ++group) memory.WriteOne("prefs", "denom", 10);
  const std::string first = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(first), 1) << first;
  EXPECT_NE(first.find("test storage"), std::string::npos) << first;
  EXPECT_NE(first.find("disk full"), std::string::npos) << first;
  // Silence after the first report does not mean giving up: each of the three groups tried to
  // store again.
  EXPECT_EQ(memory.storage->stores, 3);
  EXPECT_FALSE(memory.store->Saving());

  memory.storage->fail = false;
  ::testing::internal::CaptureStderr();
  memory.WriteOne("prefs", "denom", 10);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(memory.Stored().at("prefs").at("denom"), "10");
  EXPECT_TRUE(memory.store->Saving());

  memory.storage->fail = true;
  ::testing::internal::CaptureStderr();
  // The success in between makes the next failure news again, so these two failing groups give one
  // more line, not none and not two.
  memory.WriteOne("prefs", "denom", 25);
  memory.WriteOne("prefs", "denom", 50);
  EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr()), 1);
}

TEST(SimpleIniStore, AStoredTextThatCannotBeReadIsTriedTwiceThenNeverStoredOverInTheRun) {
  const std::string saved = "[prefs]\ndenom = 5\nfirstlaunch = 9\n";
  {
    StoreOverMemory memory(saved);
    // One failed load is made good by the second try within the same group, so the read already
    // gives 9 and later writes are stored as usual.
    memory.storage->unreadable = 1;
    EXPECT_EQ(memory.ReadOne("prefs", "firstlaunch"), 9);
    memory.WriteOne("prefs", "denom", 10);
    EXPECT_TRUE(memory.store->Saving());
    EXPECT_EQ(memory.Stored().at("prefs").at("firstlaunch"), "9");
  }
  StoreOverMemory memory(saved);
  memory.storage->unreadable = 2;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(memory.ReadOne("prefs", "firstlaunch"), 0);
  // After two failed tries the store no longer knows what was saved, so storing its own contents
  // would wipe firstlaunch. These four writes must therefore reach neither Load nor Store: loads
  // stays at 2 and stores at 0.
  for (int group = 0; group < 4; ++group) memory.WriteOne("prefs", "denom", 1);
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(report), 1) << report;
  EXPECT_NE(report.find("permission denied"), std::string::npos) << report;
  EXPECT_EQ(memory.storage->stores, 0);
  EXPECT_EQ(memory.storage->loads, 2);
  EXPECT_FALSE(memory.store->Saving());
  EXPECT_EQ(*memory.storage->text, saved);
}

}  // namespace
}  // namespace velmora
