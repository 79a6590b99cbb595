// The save file as a player's disk may hold it: behind a link, behind a link to a disk not
// mounted yet, made read-only, beside what crashed runs left, in a folder moved away under
// the game, or grown past what a start reads. None of them loses a figure or a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "hosts/files/text_file.h"
#include "platform/simple_ini_store.h"
#include "save/save_store.h"
#include "save_fakes.h"
#include "screen_texts.h"
#include "screens/save_notice.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing_save::ParseIni;
using testing_save::ReadFile;
using testing_save::TempFolder;
using testing_save::WriteFile;
using testing_screens::Drawn;

// The credit is not zero so that StoreCredit can tell a figure really read from a missing one.
// Nothing in these tests writes the [mine] section, so it shows whether a write carries over what
// it did not set.
const std::string kSaved = "[fakemoney]\ncredit = 1234.5\n[mine]\nnote = 7\n";

// One write group over the file at `path`, as the game makes it.
bool StoreCredit(const fs::path& path, double credit, int folderFd = -1) {
  auto file = std::make_unique<FileTextStorage>(path);
  // The descriptor stays the caller's: one test hands the same one to two calls and closes it at
  // its end. The default of -1 ties the storage to no folder.
  if (folderFd >= 0) file->KeepToFolder(folderFd);
  SimpleIniStore store(std::move(file));
  store.Open();
  const double read = store.Read("fakemoney", "credit");
  store.Write("fakemoney", "credit", credit);
  store.Close();
  // Asked after Close, so the answer covers the whole group. A credit read as 0 also gives false,
  // so a true result proves both that the old figure was read and that the store reports itself as
  // saving.
  return store.Saving() && read != 0;
}

std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(SaveDisk, ALinkedSaveIsWrittenWhereItLeadsAndStaysALink) {
  const struct {
    const char* name;
    bool relative;
    bool chain;
  } cases[] = {{"absolute", false, false}, {"relative", true, false}, {"two links", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directories(folder / "game");
    fs::create_directories(folder / "sync");
    WriteFile(folder / "sync" / "real.ini", kSaved);
    // A relative target is resolved from the folder that holds the link, here game, hence the step
    // up before sync.
    const fs::path target = c.relative ? fs::path("../sync/real.ini") : folder / "sync/real.ini";
    fs::path save = folder / "game" / "savedata.ini";
    if (c.chain) {
      fs::create_symlink(target, folder / "game" / "middle.ini");
      fs::create_symlink("middle.ini", save);
    } else {
      fs::create_symlink(target, save);
    }
    ASSERT_TRUE(StoreCredit(save, 99.5));
    // Renaming a new file onto the link itself would turn it into a plain file and leave real.ini
    // with the old figure. is_symlink looks at the link, not at what it leads to.
    EXPECT_TRUE(fs::is_symlink(save));
    const auto stored = ParseIni(ReadFile(folder / "sync" / "real.ini"));
    EXPECT_EQ(stored.at("fakemoney").at("credit"), "99.5");
    EXPECT_EQ(stored.at("mine").at("note"), "7");
    // Nothing left beside either: the temporary file was renamed where the link leads.
    EXPECT_EQ(FilesIn(folder / "sync"), 1u);
    EXPECT_EQ(FilesIn(folder / "game"), c.chain ? 2u : 1u);
  }
}

TEST(SaveDisk, ALinkToNothingIsASaveThatCannotBeReadAndIsNeverWrittenOver) {
  TempFolder folder;
  const fs::path save = folder / "savedata.ini";
  fs::create_symlink(folder / "unmounted" / "savedata.ini", save);
  DriveSteps s;
  ::testing::internal::CaptureStderr();
  s.Run("save " + save.string() + "\nstart\ntap PokerJOB\nframes 200\ntap DealSpin\nframes 2\n");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s.ok()) << s.errors();
  EXPECT_TRUE(Drawn(s, kNotSavingText));
  EXPECT_NE(said.find("which is not there"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_symlink(save));
  // Creating the missing folder would put a second save where a disk may be mounted later. The
  // single entry counted next is the link itself, so no temporary or set-aside file was made
  // either.
  EXPECT_FALSE(fs::exists(folder / "unmounted"));
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST(SaveDisk, AWriteKeepsTheSavesMode) {
  // 0444 can work because a rename needs write permission on the folder, not on the file it
  // replaces. 0664 shows that the mode is set explicitly: under a umask of 022, a file merely
  // created with it would end as 0644.
  for (const fs::perms mode : {fs::perms(0444), fs::perms(0600), fs::perms(0664)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TempFolder folder;
    const fs::path save = folder / "savedata.ini";
    WriteFile(save, kSaved);
    fs::permissions(save, mode);
    ASSERT_TRUE(StoreCredit(save, 12));
    EXPECT_EQ(fs::status(save).permissions() & fs::perms::all, mode);
    EXPECT_EQ(ParseIni(ReadFile(save)).at("fakemoney").at("credit"), "12");
  }
}

TEST(SaveDisk, TheFirstReadSweepsOnlyTheGamesOwnLeftoversOfCrashedWrites) {
  TempFolder folder;
  const fs::path save = folder / "savedata.ini";
  WriteFile(save, kSaved);
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  const struct {
    std::string name;
    bool old;
    bool swept;
  } files[] = {
      {"savedata.ini.0123456789abcdef.tmp", true, true},
      {"savedata.ini.fedcba9876543210.tmp", true, true},
      {"savedata.ini.0123456789abcdee.tmp", false, false},  // may be a write going on
      {"savedata.ini.0123456789ABCDEF.tmp", true, false},   // not a name the game gives
      {"savedata.ini.mine.tmp", true, false},
      {"other.ini.0123456789abcdef.tmp", true, false},
      {"savedata.ini.unreadable-20260101-000000", true, false},
  };
  for (const auto& f : files) {
    WriteFile(folder / f.name, "x");
    // Set after the write, which stamps the file with the present time.
    if (f.old) fs::last_write_time(folder / f.name, old);
  }
  // Name and age both match a leftover, but it is a folder, so the sweep must pass it by.
  fs::create_directory(folder / "savedata.ini.00000000000000aa.tmp");
  fs::last_write_time(folder / "savedata.ini.00000000000000aa.tmp", old);

  FileTextStorage storage(save);
  std::string text, error;
  ASSERT_EQ(storage.Load(text, error), TextStorage::Loaded::kText);
  EXPECT_EQ(text, kSaved);
  for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.swept) << f.name;
  EXPECT_TRUE(fs::is_directory(folder / "savedata.ini.00000000000000aa.tmp"));
}

TEST(SaveDisk, AFolderMovedAwayUnderTheGameIsNoLongerWrittenThroughItsOldName) {
  TempFolder folder;
  fs::create_directories(folder / "data");
  const fs::path save = folder / "data" / "savedata.ini";
  WriteFile(save, kSaved);
  // An open descriptor follows its folder through a rename, so after the move it still means the
  // folder now called moved, while the old path names a new one.
  const int locked = ::open((folder / "data").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(locked, 0);
  EXPECT_TRUE(StoreCredit(save, 10, locked));

  // Another copy of the game may lock the new folder and play on its save.
  fs::rename(folder / "data", folder / "moved");
  fs::create_directories(folder / "data");
  WriteFile(save, kSaved);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(StoreCredit(save, 20, locked));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("moved or replaced"), std::string::npos) << said;
  EXPECT_EQ(ReadFile(save), kSaved);
  // Still 10, not 20: the refused write did not reach the old folder through the descriptor
  // either.
  EXPECT_EQ(ParseIni(ReadFile(folder / "moved" / "savedata.ini")).at("fakemoney").at("credit"),
            "10");
  ::close(locked);
}

TEST(SaveDisk, ATextTheNextStartWouldRefuseIsNotWritten) {
  TempFolder folder;
  const fs::path save = folder / "savedata.ini";
  // Just within what a start reads, until the game's own keys are added to it.
  const std::string big =
      kSaved + "; " + std::string(kTextFileLimit - kSaved.size() - 4, 'x') + "\n";
  // The text is one byte under the limit: 2 bytes for the "; " and 1 for the line end, less the 4
  // taken off. Writing 98765.43 over 1234.5 adds two characters, which takes it one byte past,
  // even if nothing else grows.
  WriteFile(save, big);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(StoreCredit(save, 98765.43));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("too large"), std::string::npos);
  EXPECT_EQ(ReadTextFile(save).status, ReadStatus::kRead);
  EXPECT_TRUE(ReadFile(save) == big);

  std::string error;
  // The writer takes exactly the limit and refuses one byte more, and the reader must take what
  // the writer accepted. A laxer writer could leave a save that the next start refuses.
  EXPECT_FALSE(WriteTextFileAtomically(save, std::string(kTextFileLimit + 1, ';'), error));
  EXPECT_TRUE(WriteTextFileAtomically(save, std::string(kTextFileLimit, ';'), error)) << error;
  EXPECT_EQ(ReadTextFile(save).status, ReadStatus::kRead);
}

}  // namespace
}  // namespace velmora
