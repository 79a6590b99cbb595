#include "platform/sdl/data_folder.h"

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

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kLockFileName;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = "cannot open " + path.string() + ": " + std::strerror(errno);
    return;
  }
  // flock rather than fcntl locks: it belongs to this open file, not to the process, so
  // nothing else the process opens or closes on the same file can drop it by accident.
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::kOwned;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::kHeldElsewhere;
  } else {
    error_ = "cannot lock " + path.string() + ": " + std::strerror(errno);
  }
}

DataFolderLock::~DataFolderLock() {
  // Closing lets the lock go; the file stays, so that the next copy locks the same one.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace velmora
