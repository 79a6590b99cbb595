// The desktop's data folder and its lock: one holder at a time, free again when the holder
// goes, and a clear refusal where no lock can be had.
#include "hosts/desktop/desktop_storage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

// Gives each test an empty temporary folder and tries DataFolder and DataFolderLock on it.
// DataFolder makes the folder it is given, or returns an empty path and fills in the error. A lock
// takes its folder in the constructor, reports how that went through outcome(), and gives the
// folder up when it is destroyed, so the braces in the tests decide who holds what. Two locks in
// one process play the part of two running copies.
class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-folder-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so root_ can only be taken from the pattern afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form keeps a failed clean-up from throwing out of the test.
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path root_;
};

TEST_F(DataFolderTest, AChosenFolderIsCreatedAndAFileInItsPlaceRefused) {
  std::string error;
  const auto nested = root_ / "a" / "b";
  EXPECT_EQ(DataFolder(nested, error), nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(error.empty());

  const auto file = root_ / "file";
  std::ofstream(file) << "x";
  // The error was still empty before this call, so the path found in it below comes from this
  // refusal.
  EXPECT_TRUE(DataFolder(file, error).empty());
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

TEST_F(DataFolderTest, OneHolderAtATimeAndFreeAgainWhenItGoes) {
  {
    const DataFolderLock first(root_);
    ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::kOwned) << first.error();
    EXPECT_TRUE(std::filesystem::exists(root_ / kLockFileName));
    // A second open of the lock file conflicts just as another process's would.
    const DataFolderLock second(root_);
    EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::kHeldElsewhere);
  }
  // The second lock's failed attempt must leave nothing behind either, or this one would be
  // refused.
  const DataFolderLock third(root_);
  EXPECT_EQ(third.outcome(), DataFolderLock::Outcome::kOwned) << third.error();
}

TEST_F(DataFolderTest, TheLockHoldsWhateverBecomesOfTheLockFile) {
  const struct {
    const char* name;
    void (*change)(const std::filesystem::path& lock_file);
  } cases[] = {
      {"made read-only",
       [](const std::filesystem::path& f) {
         std::filesystem::permissions(f, std::filesystem::perms::owner_read);
       }},
      {"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
      {"replaced by a folder",
       [](const std::filesystem::path& f) {
         std::filesystem::remove(f);
         std::filesystem::create_directory(f);
       }},
      {"replaced by a link",
       [](const std::filesystem::path& f) {
         std::filesystem::remove(f);
         // The target does not exist, so a lock that followed the link would find no file to open.
         std::filesystem::create_symlink("/nonexistent/velmora", f);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps one case's altered lock file out of the next.
    const auto folder = root_ / c.name;
    std::filesystem::create_directory(folder);
    {
      const DataFolderLock first(folder);
      ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::kOwned) << first.error();
      // In the last three cases the path no longer leads to the file that was there when the first
      // lock was taken, so a lock resting on that file alone would let the second in.
      c.change(folder / kLockFileName);
      const DataFolderLock second(folder);
      EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::kHeldElsewhere) << second.error();
    }
    // Changed before any copy runs, it still lets one copy, and only one, play.
    const DataFolderLock first(folder);
    EXPECT_EQ(first.outcome(), DataFolderLock::Outcome::kOwned) << first.error();
    const DataFolderLock second(folder);
    EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::kHeldElsewhere) << second.error();
  }
}

TEST_F(DataFolderTest, AFolderThatIsNotThereCannotBeLocked) {
  const DataFolderLock lock(root_ / "missing");
  // A missing folder must not be reported as held elsewhere, which would suggest another copy is
  // running.
  EXPECT_EQ(lock.outcome(), DataFolderLock::Outcome::kFailed);
  EXPECT_NE(lock.error().find("missing"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace velmora
