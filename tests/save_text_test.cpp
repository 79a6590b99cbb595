// The save text as the player may have left it: whatever shape it has, what the game writes
// reads back to the same figures, by the game and by any INI reader, and stays the same
// size at every later write.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/ini_text.h"
#include "platform/numbers.h"
#include "platform/simple_ini_store.h"
#include "save/save_store.h"
#include "save_fakes.h"

namespace velmora {
namespace {

using testing_save::Figures;
using testing_save::ParseIni;

// One run over `stored`: every key read, every key written in one group, the text stored.
struct SaveRun {
  // Loads before it writes, so read holds what the stored text gave, while the storage ends up
  // with the text written from the Figures values. Passing nullopt stands for a player who has no
  // save.
  explicit SaveRun(std::optional<std::string> stored) {
    auto owned = std::make_unique<MemoryTextStorage>();
    owned->text = std::move(stored);
    storage = owned.get();
    store = std::make_unique<SimpleIniStore>(std::move(owned));
    LoadSavedKeys(*store, read);
    const GlobalState g = Figures();
    store->Open();
    for (const SaveKey& k : SavedKeys()) store->Write(k.section, k.key, g.*k.field);
    store->Close();
  }
  std::string Text() const { return storage->text.value_or(""); }

  // Points at the storage that store owns, so it lives no longer than this run.
  MemoryTextStorage* storage;
  std::unique_ptr<SimpleIniStore> store;
  GlobalState read;
};

// Latin-1 text as UTF-16, after its byte-order mark.
std::string Utf16(std::string_view latin1, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : latin1) {
    out += big_endian ? '\0' : c;
    out += big_endian ? c : '\0';
  }
  return out;
}

const std::string kPlayed =
    "[prefs]\ndenom = 5\nmusic = 1\ntheme = 1\nspeedpick = 2\npokertype = 1\nfirstlaunch = 3\n\n\n"
    "[fakemoney]\ncredit = 480\noverall = -20\nspins = 20\n";

TEST(SaveText, EveryShapeOfTextIsWrittenSoItReadsBackTheSameAndStaysTheSame) {
  const struct {
    const char* name;
    std::string stored;
    std::vector<std::string> kept;  // the player's lines, still in the text written
    bool set_aside = false;
  } cases[] = {
      {"nothing stored", "", {}},
      // No figure at all: set aside whole, and a new text started.
      {"smallest unclosed header", "[3\n;\ne=", {}, true},
      {"unclosed header then a comment", "[notes\n; remember\nx = 1\n", {"; remember", "x = 1"}},
      {"unclosed header in a played file",
       kPlayed + "[notes\n; remember\nx = 1\n",
       {"; remember", "x = 1"}},
      {"header with a comment after it", "[prefs] ; mine\ndenom=5\n", {"[prefs] ; mine"}},
      {"empty key", "=5\n[prefs]\ndenom = 5\n", {}},
      {"empty header", "[]\nx=1\n", {"x=1"}},
      {"header and key in one", "[a=b\n[prefs]\n", {}, true},
      {"CRLF", "[prefs]\r\ndenom = 5\r\n; note\r\n", {"; note"}},
      {"CR alone", "[prefs]\rdenom = 5\r; note\r[fakemoney]\r", {"; note"}},
      {"UTF-8 mark", "\xEF\xBB\xBF[prefs]\ndenom = 5\n", {}},
      {"UTF-16 little-endian", Utf16("[prefs]\r\ndenom = 5\r\n; note\r\n", false), {"; note"}},
      {"UTF-16 big-endian",
       Utf16("[prefs]\ndenom = 5\n[mine]\nx = 2\n", true),
       {"[mine]", "x = 2"}},
      {"a mark, then bytes that look like another",
       "\xEF\xBB\xBF\xFE\xFF\xFF = 1\n[prefs]\ndenom = 5\n",
       {"\xFE\xFF\xFF = 1"}},
      {"UTF-16 without its mark", Utf16("[prefs]\ndenom = 5\n", false).substr(2), {}},
      {"UTF-16 without its mark, a comment in French",
       Utf16("[prefs]\ndenom = 5\n; caf\xE9\n", false).substr(2),
       {"; caf\xC3\xA9"}},
      {"NUL bytes", std::string("[prefs]\0\ndenom = 5\0\n; a\0b\n", 25), {"; ab"}},
      {"Latin-1 comment", "; caf\xE9 au lait\n[prefs]\ndenom = 5\n", {"; caf\xE9 au lait"}},
      {"Latin-1 unknown key", "[mine]\nna\xEFve = 1\n[prefs]\ndenom = 5\n", {"na\xEFve = 1"}},
      {"lone high bytes", "[prefs]\ndenom = 5\n\xFF\xFE\xFD\n", {}},
      {"other sections and keys",
       "[record]\nbest = 3\n[prefs]\nvolume = 7\ndenom = 5\n",
       {"[record]", "best = 3", "volume = 7"}},
      {"sections given twice",
       "[prefs]\ndenom = 5\n[fakemoney]\ncredit = 1\n[prefs]\ndenom = 10\n",
       {}},
      {"spaces in a header", "[ prefs ]\ndenom = 5\n", {}},
      {"value holding =", "[mine]\na = b = c\nb = 1\n", {"a = b = c"}},
      {"keys before any section", "volume = 3\n[prefs]\ndenom = 5\n", {"volume = 3"}},
      {"game keys of other values", "[fakemoney]\ncredit = 1e307\nspins = -4\n", {}},
  };
  const GlobalState want = Figures();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SaveRun first(c.stored.empty() ? std::nullopt : std::optional<std::string>(c.stored));
    const std::string written = first.Text();
    EXPECT_EQ(first.store->SetAsideAtStart(), c.set_aside);
    EXPECT_EQ(first.storage->kept,
              c.set_aside ? std::vector<std::string>{c.stored} : std::vector<std::string>{});

    // The game reads its figures back, and so does an INI reader that knows nothing of it.
    const SaveRun second(written);
    const auto by_reader = ParseIni(written);
    for (const SaveKey& k : SavedKeys()) {
      EXPECT_EQ(second.read.*k.field, want.*k.field) << k.key << "\n" << written;
      EXPECT_EQ(by_reader.at(std::string(k.section)).at(std::string(k.key)),
                ExactText(want.*k.field))
          << k.key << "\n"
          << written;
    }
    // Writing the same figures again gives the same text, byte for byte.
    EXPECT_EQ(second.Text(), written);
    EXPECT_EQ(SaveRun(second.Text()).Text(), written);

    for (const std::string& line : c.kept)
      EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << "\n" << written;
    // No bigger than the figures and what the player wrote, each line marked at most once.
    const SaveRun empty(std::nullopt);
    const auto lines = std::count(c.stored.begin(), c.stored.end(), '\n') + 1;
    EXPECT_LE(written.size(), empty.Text().size() + c.stored.size() + 2 * lines) << written;
  }
}

// What the player wrote beside or instead of a figure: read as the figure it holds, if any,
// and still in the file after the game has written that key, however often.
TEST(SaveText, APlayersCommentsAndUnreadableFiguresSurviveTheGamesWrites) {
  const struct {
    const char* name;
    std::string stored;
    double GlobalState::*field;
    double read;                    // what the game reads from it
    std::vector<std::string> kept;  // in every text written after
    bool unreadable;                // the player is told a figure could not be read
  } cases[] = {
      {"a comment after a balance",
       "[fakemoney]\ncredit = 1234.56 ; my balance\n",
       &GlobalState::credit,
       1234.56,
       {"credit = 549.98 ; my balance"},
       false},
      {"a hash comment after a setting",
       "[prefs]\nspeedpick = 4 # fastest\n",
       &GlobalState::speedpick,
       4,
       {"speedpick = 1 # fastest"},
       false},
      {"a comment straight after the figure",
       "[fakemoney]\nspins = 12;mine\n",
       &GlobalState::spins,
       12,
       {"spins = 40;mine"},
       false},
      {"a letter in a balance",
       "[fakemoney]\ncredit = 12r4.56\n",
       &GlobalState::credit,
       0,
       {"; credit = 12r4.56", "credit = 549.98"},
       true},
      {"thousands separated",
       "[fakemoney]\ncredit = 1,234.56 ; savings\n",
       &GlobalState::credit,
       0,
       {"; credit = 1,234.56 ; savings"},
       true},
      {"a quoted figure",
       "[stats]\njacksorbetter = \"1234.56\"\n",
       &GlobalState::jacksorbetter,
       0,
       {"; jacksorbetter = \"1234.56\""},
       true},
      {"nothing after the equals sign",
       "[fakemoney]\ncredit =\nspins = 3\n",
       &GlobalState::credit,
       0,
       {},
       false},
  };
  const GlobalState want = Figures();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With a figure the game can read, so that the text is the player's save, not set aside.
    const SaveRun first("[mine]\nlucky = 7\n" + c.stored);
    EXPECT_EQ(first.read.*c.field, c.read);
    EXPECT_EQ(first.store->FigureUnreadable(), c.unreadable);
    EXPECT_FALSE(first.store->SetAsideAtStart());
    const SaveRun second(first.Text());
    EXPECT_FALSE(second.store->FigureUnreadable()) << first.Text();
    for (const SaveKey& k : SavedKeys()) EXPECT_EQ(second.read.*k.field, want.*k.field) << k.key;
    EXPECT_EQ(second.Text(), first.Text());
    for (const std::string& line : c.kept)
      EXPECT_NE(first.Text().find(line + "\n"), std::string::npos) << line << "\n" << first.Text();
  }
}

TEST(SaveText, LinesNoReaderCouldAgreeOnAreKeptAsCommentsAndTheRestAsTheyWere) {
  const IniText text = IniText::Parse(
      "; mine\n[prefs] # settings\ndenom=5\n[notes\nstray words\n=7\n[x]y\n[fakemoney]\n"
      "credit = 12.5\ncredit = 13\n");
  // The unclosed "[notes" opens no section, so the lines after it still belong to prefs. A key
  // given twice leaves one line with the later value, here 13, and two blank lines stand before a
  // header that follows other text.
  EXPECT_EQ(text.Text(),
            "; mine\n\n\n[prefs] # settings\ndenom=5\n; [notes\n; stray words\n; =7\n; [x]y\n\n\n"
            "[fakemoney]\ncredit = 13\n");
  EXPECT_EQ(*text.Find("prefs", "denom"), "5");
  EXPECT_EQ(*text.Find("fakemoney", "credit"), "13");
  EXPECT_EQ(text.Find("notes", "x"), nullptr);
  EXPECT_TRUE(text.HasFigure());
  // Neither a number inside a comment nor a value that is not a number counts as a figure.
  EXPECT_FALSE(IniText::Parse("[prefs]\n; denom = 5\nname = velmora\n").HasFigure());
}

TEST(SaveText, StoredBytesAreDecodedAsTextWhateverTheirEncoding) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"plain", "a = 1\n", "a = 1\n"},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "a",
       "a"},
      {"UTF-16LE",
       std::string("\xFF\xFE"
                   "a\0\xE9\0\x60\x26",
                   8),
       "a\xC3\xA9\xE2\x99\xA0"},
      {"UTF-16BE pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},
      {"UTF-16 lone surrogate",
       std::string("\xFF\xFE\x00\xD8"
                   "a\0",
                   6),
       "\xEF\xBF\xBD"
       "a"},
      {"UTF-16 odd byte",
       std::string("\xFF\xFE"
                   "a\0b",
                   5),
       "a"},
      {"UTF-16LE without its mark", Utf16("; caf\xE9\na", false).substr(2), "; caf\xC3\xA9\na"},
      {"UTF-16BE without its mark", Utf16("; \xE9=1", true).substr(2), "; \xC3\xA9=1"},
      {"NUL", std::string("a\0b", 3), "ab"},
      {"a few NULs in an even text", std::string("a\0bcde\0", 8), "abcde"},
      {"Latin-1", "caf\xE9", "caf\xE9"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeStoredText(c.bytes), c.text) << c.name;
}

}  // namespace
}  // namespace velmora
