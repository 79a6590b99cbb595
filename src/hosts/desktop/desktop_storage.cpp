#include "hosts/desktop/desktop_storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace velmora {

std::filesystem::path DataFolder(const std::filesystem::path& chosen, std::string& error) {
  std::filesystem::path folder = chosen;
  if (folder.empty()) {
    char* pref = SDL_GetPrefPath("Velmora", "VideoPoker");
    if (pref == nullptr) {
      error = std::string("no data folder for the game: ") + SDL_GetError();
      return {};
    }
    folder = pref;
    SDL_free(pref);
    return folder;  // SDL has created it
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    error = "cannot use " + folder.string() +
            " as the data folder: " + (ec ? ec.message() : std::string("not a folder"));
    return {};
  }
  return folder;
}

namespace {

// flock rather than fcntl locks: it belongs to this open file, not to the process, so nothing
// else the process opens or closes on the same file can drop it by accident. It needs no
// write access, so a read-only file or folder locks as well as any.
int TryLock(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  // The folder itself is the lock: it cannot be deleted, replaced or made read-only under a
  // running copy the way a lock file can, which would let a second copy lock a new one.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "cannot open " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  const int err = TryLock(fd_);
  if (err == EWOULDBLOCK) {
    outcome_ = Outcome::kHeldElsewhere;
    return;
  }
  if (err != 0) {
    error_ = "cannot lock " + folder.string() + ": " + std::strerror(err);
    return;
  }
  // The lock file as well, for a copy of the game from before the folder was the lock; one
  // that cannot be opened leaves the folder's lock to guard alone.
  const std::filesystem::path path = folder / kLockFileName;
  fileFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fileFd_ < 0) fileFd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fileFd_ >= 0 && TryLock(fileFd_) == EWOULDBLOCK) {
    outcome_ = Outcome::kHeldElsewhere;
    return;
  }
  outcome_ = Outcome::kOwned;
}

DataFolderLock::~DataFolderLock() {
  // Closing lets the lock go; the file stays, so that the next copy locks the same one.
  if (fileFd_ >= 0) ::close(fileFd_);
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace velmora
