/*
 * Checks that replacing a text file leaves the old or the new contents whole, and that reading
 * sorts a path into read, missing, refused or failed. The tests work on real files, each case in a
 * temporary folder of its own, so nothing carries over between cases. Inputs are planted with a
 * separate helper rather than the writer under test.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <random>

#include "save_fakes.h"

namespace velmora {
namespace {

using testing_save::ReadFile;
using testing_save::TempFolder;
using testing_save::WriteFile;

// Neither text is a prefix of the other, so a cut-off or mixed file equals neither.
const std::string kOld = "[prefs]\ndenom = 5\n";
const std::string kNew = "[prefs]\ndenom = 25\nspeedpick = 3\n";

TEST(TextFile, WritesAndReadsBackWholeOverAnOldFileAndAStaleTemporaryOne) {
  TempFolder folder;
  const auto path = folder / "savedata.ini";
  WriteFile(path, kOld);
  // At 53 bytes against 33, the stale file would leave a tail behind the new text if it were
  // reused without being truncated.
  WriteFile(folder / "savedata.ini.tmp", "left by a crash, much longer than the new text ......");
  std::string error;
  ASSERT_TRUE(WriteTextFileAtomically(path, kNew, error)) << error;
  const TextFileRead read = ReadTextFile(path);
  EXPECT_EQ(read.status, ReadStatus::kRead);
  EXPECT_EQ(read.text, kNew);
  EXPECT_FALSE(std::filesystem::exists(folder / "savedata.ini.tmp"));
}

TEST(TextFile, AWriteFailingAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const struct {
    WriteStep step;
    const std::string& left;
  } cases[] = {
      {WriteStep::kWrite, kOld},
      {WriteStep::kFlush, kOld},
      {WriteStep::kRename, kOld},
      {WriteStep::kSyncFolder, kNew},  // the rename has happened; only its durability is unsure
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TempFolder folder;
    const auto path = folder / "savedata.ini";
    WriteFile(path, kOld);
    std::string error;
    // The last argument names the step that is made to fail. False does not promise the old file:
    // after kSyncFolder the new text is already in place.
    EXPECT_FALSE(WriteTextFileAtomically(path, kNew, error, c.step));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(path), c.left);
    EXPECT_FALSE(std::filesystem::exists(folder / "savedata.ini.tmp"));
  }
}

TEST(TextFile, AWriteIntoAFolderThatCannotExistFailsAndCreatesNothing) {
  TempFolder folder;
  // A regular file as the parent makes the path impossible whatever the permissions.
  WriteFile(folder / "plain", "a file, not a folder");
  const auto path = folder / "plain" / "savedata.ini";
  std::string error;
  EXPECT_FALSE(WriteTextFileAtomically(path, kNew, error));
  // The message shows that the write stopped at the temporary file, before the target was touched.
  EXPECT_NE(error.find("temporary"), std::string::npos) << error;
  EXPECT_EQ(ReadTextFile(path).status, ReadStatus::kMissing);
}

TEST(TextFile, ReadingRefusesWhatIsNotSmallPlainText) {
  // The fixed seed gives the same bytes on every run and platform.
  std::mt19937 generator(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(generator());

  const struct {
    const char* name;
    // The "nul" row passes its length, 8 + 9 + 2 = 19, because a plain literal would end at the
    // NUL and leave acceptable text.
    std::string bytes;
    ReadStatus status;
  } cases[] = {
      {"ini", "[prefs]\r\n\tdenom = 5\r\n", ReadStatus::kRead},
      {"utf8 comment", "; caf\xC3\xA9 \xE2\x99\xA0\n[prefs]\n", ReadStatus::kRead},
      {"at the limit", std::string(kTextFileLimit, 'a'), ReadStatus::kRead},
      {"over the limit", std::string(kTextFileLimit + 1, 'a'), ReadStatus::kRefused},
      {"megabytes", std::string(3 << 20, 'a'), ReadStatus::kRefused},
      {"nul", std::string("[prefs]\ndenom = 5\0\n", 19), ReadStatus::kRefused},
      {"control", "[prefs]\n\x01", ReadStatus::kRefused},
      {"delete", "[prefs]\n\x7F", ReadStatus::kRefused},
      {"lone high byte", "denom = \xFF", ReadStatus::kRefused},
      {"cut sequence", "denom = \xC3", ReadStatus::kRefused},
      {"random bytes", noise, ReadStatus::kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder / "f.ini", c.bytes);
    const TextFileRead read = ReadTextFile(folder / "f.ini");
    EXPECT_EQ(read.status, c.status);
    // A refused file must hand back no text, not even the part before the bad byte.
    EXPECT_EQ(read.text, c.status == ReadStatus::kRead ? c.bytes : "");
  }
}

TEST(TextFile, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
  TempFolder folder;
  EXPECT_EQ(ReadTextFile(folder / "none.ini").status, ReadStatus::kMissing);
  // A folder exists under the name but has no text to read, so it must not pass for a missing
  // file.
  std::filesystem::create_directory(folder / "dir.ini");
  const TextFileRead read = ReadTextFile(folder / "dir.ini");
  EXPECT_EQ(read.status, ReadStatus::kFailed);
  EXPECT_FALSE(read.error.empty());
}

}  // namespace
}  // namespace velmora
