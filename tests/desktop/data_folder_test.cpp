// The desktop's data folder and its lock: one holder at a time, free again when the holder
// goes, and a clear refusal where no lock can be had.
#include "platform/sdl/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

// Gives each test its own empty temporary directory, so folders and lock files from one test
// cannot affect another. The tests take locks as scoped objects and rely on destruction to release
// them, so the braces inside a test decide who holds the folder at each step.
class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-folder-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern holds
    // the real path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path root_;
};

TEST_F(DataFolderTest, AChosenFolderIsCreatedAndAFileInItsPlaceRefused) {
  std::string error;
  const auto nested = root_ / "a" / "b";
  // Neither "a" nor "b" exists yet, so the missing parent has to be created along with the folder
  // itself.
  EXPECT_EQ(DataFolder(nested, error), nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(error.empty());

  const auto file = root_ / "file";
  // The temporary stream closes at the end of this statement, so the file is on disk before
  // DataFolder looks at the path.
  std::ofstream(file) << "x";
  // A refusal is an empty path, with the reason, naming the path, left in error.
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
  // Both earlier locks were destroyed at the closing brace, so this one finds the folder free.
  const DataFolderLock third(root_);
  EXPECT_EQ(third.outcome(), DataFolderLock::Outcome::kOwned) << third.error();
}

TEST_F(DataFolderTest, AFolderThatIsNotThereCannotBeLocked) {
  // Nothing creates "missing": the lock reports kFailed, distinct from kHeldElsewhere, instead of
  // making the folder as DataFolder does.
  const DataFolderLock lock(root_ / "missing");
  EXPECT_EQ(lock.outcome(), DataFolderLock::Outcome::kFailed);
  EXPECT_NE(lock.error().find("missing"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace velmora
