// Where the desktop game keeps its save file, and the lock that lets only one running copy
// of the game own it: two copies would each write their own figures over the other's.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

inline constexpr const char* kSaveFileName = "savedata.ini";
inline constexpr const char* kLockFileName = "velmora.lock";

// The user's data folder for the game (created when missing), or `chosen` when it is not
// empty (created too). Empty, with `error` set, when there is none to be had.
std::filesystem::path DataFolder(const std::filesystem::path& chosen, std::string& error);

// A lock on a data folder, held for as long as this object lives; the system lets it go when
// the process ends however it ends, so a crash leaves no stale lock. A lock that cannot be
// taken at all means the copy does not play on that folder's save.
class DataFolderLock {
 public:
  enum class Outcome { kOwned, kHeldElsewhere, kFailed };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // Why the lock could not be taken, when it failed.
  const std::string& error() const { return error_; }
  // The locked folder, open for as long as the lock is held.
  int folder() const { return fd_; }

 private:
  int fd_ = -1;      // the folder
  int fileFd_ = -1;  // the lock file in it
  Outcome outcome_ = Outcome::kFailed;
  std::string error_;
};

}  // namespace velmora
