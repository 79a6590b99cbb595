#include "hosts/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

std::string Reason(const char* step, int err) {
  return std::string(step) + ": " + std::strerror(err);
}

// Some file systems cannot flush a folder at all; on them the rename is as safe as it gets.
bool FolderSyncUnsupported(int err) {
  return err == EINVAL || err == ENOTSUP || err == EROFS;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

// Makes a rename in the folder survive a power loss.
bool SyncFolder(const std::filesystem::path& path, std::string& error, FileSystem& files) {
  const int dir = files.Open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir < 0) {
    error = Reason("opening the folder", errno);
    return false;
  }
  const bool synced = files.Fsync(dir) == 0 || FolderSyncUnsupported(errno);
  const int err = errno;
  files.Close(dir);
  if (!synced) error = Reason("flushing the folder", err);
  return synced;
}

// A name beside the save that no one can guess before it exists: one planted there would
// make the game write wherever it points.
std::string TemporaryName(const std::filesystem::path& path) {
  std::random_device device;
  std::uint64_t bits = (std::uint64_t{device()} << 32) ^ device();
  bits ^= static_cast<std::uint64_t>(std::time(nullptr)) * 0x9E3779B97F4A7C15ull;
  char hex[17];
  for (int i = 15; i >= 0; --i, bits >>= 4) hex[i] = "0123456789abcdef"[bits & 15];
  hex[16] = '\0';
  return path.string() + "." + hex + ".tmp";
}

constexpr std::size_t kHexDigits = 16;

// Whether `name` is one TemporaryName gives for a file named `base`.
bool IsTemporaryName(const std::string& name, const std::string& base) {
  const std::string_view tail = ".tmp";
  if (name.size() != base.size() + 1 + kHexDigits + tail.size()) return false;
  if (name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') return false;
  if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
  for (std::size_t i = base.size() + 1; i < base.size() + 1 + kHexDigits; ++i)
    if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'f'))) return false;
  return true;
}

bool IsLink(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::filesystem::path LinkTarget(const std::filesystem::path& path, std::string& error) {
  // As many links as the system itself follows before it gives up.
  constexpr int kMostLinks = 40;
  std::filesystem::path at = path;
  for (int i = 0; i < kMostLinks; ++i) {
    if (!IsLink(at)) return at;
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) {
      error = "following the link " + at.string() + ": " + ec.message();
      return {};
    }
    at = next.is_absolute() ? next : FolderOf(at) / next;
  }
  error = "following its links: " + std::string(std::strerror(ELOOP));
  return {};
}

TextFileRead ReadTextFile(const std::filesystem::path& path, FileSystem& files) {
  TextFileRead out;
  // Non-blocking, so that a pipe or device left at the path cannot stall the game on opening.
  const int fd = files.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    if ((errno == ENOENT || errno == ENOTDIR) && IsLink(path)) {
      std::string ignored;
      const std::filesystem::path target = LinkTarget(path, ignored);
      out.status = ReadStatus::kFailed;
      out.error = "it is a link to " + (target.empty() ? std::string("nothing") : target.string()) +
                  ", which is not there";
    } else if (errno == ENOENT || errno == ENOTDIR) {
      out.status = ReadStatus::kMissing;
    } else {
      out.status = ReadStatus::kFailed;
      out.error = Reason("opening it", errno);
    }
    return out;
  }
  const auto fail = [&](std::string error) {
    files.Close(fd);
    out.status = ReadStatus::kFailed;
    out.text.clear();
    out.error = std::move(error);
    return out;
  };
  if (!files.IsPlainFile(fd)) return fail("it is not a plain file");
  char buffer[16384];
  for (;;) {
    const long n = files.Read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(Reason("reading it", errno));
    if (n == 0) break;
    out.text.append(buffer, static_cast<std::size_t>(n));
    if (out.text.size() > kTextFileLimit) return fail("it is far too large to be a save file");
  }
  files.Close(fd);
  out.status = ReadStatus::kRead;
  return out;
}

bool WriteTextFileAtomically(const std::filesystem::path& save, std::string_view text,
                             std::string& error, FileSystem& files) {
  if (text.size() > kTextFileLimit) {
    error = "the save would be too large to be read back";
    return false;
  }
  // Renamed over, a link would become a plain file and the file it leads to would stop
  // taking the figures: the new text goes where it leads, renamed there beside it.
  const std::filesystem::path path = LinkTarget(save, error);
  if (path.empty()) return false;
  struct stat old {};
  const bool replaces = ::stat(path.c_str(), &old) == 0;
  if (path != save && !replaces) {
    error = "it is a link to " + path.string() + ", which is not there";
    return false;
  }
  std::string temp;
  int fd = -1;
  // Created exclusively and never through a link; a name that happens to be taken, by a
  // leftover temporary file or anything else, only means another name.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = TemporaryName(path);
    fd = files.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = Reason("creating the temporary file", errno);
    return false;
  }
  const auto abandon = [&](const char* step, int err) {
    if (fd >= 0) files.Close(fd);
    files.Unlink(temp.c_str());
    error = Reason(step, err);
    return false;
  };
  // A save the player made read-only stays so. Where the mode cannot be set the figures
  // matter more than it, and the write goes on.
  if (replaces) files.Fchmod(fd, old.st_mode & 07777);

  std::string_view rest = text;
  while (!rest.empty()) {
    const long n = files.Write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("writing the temporary file", errno);
    if (n == 0) return abandon("writing the temporary file", ENOSPC);
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (files.Fsync(fd) != 0) return abandon("flushing the temporary file", errno);
  const int closed = files.Close(fd);
  fd = -1;
  if (closed != 0) return abandon("closing the temporary file", errno);
  if (files.Rename(temp.c_str(), path.c_str()) != 0)
    return abandon("renaming the temporary file", errno);
  // The new text is in place from here on; what remains only makes the rename durable.
  return SyncFolder(path, error, files);
}

bool SetFileAside(const std::filesystem::path& path, std::string& where, std::string& error,
                  FileSystem& files) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path.string() + ".unreadable-" + stamp;
  // One running copy owns the folder, so a name found free stays free until the rename.
  for (int n = 1; n < 100; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    if (files.Exists(name.c_str())) continue;
    if (files.Rename(path.c_str(), name.c_str()) != 0) {
      error = Reason("renaming it", errno);
      return false;
    }
    where = name;
    std::string ignored;
    SyncFolder(path, ignored, files);
    return true;
  }
  error = "every name for it is taken";
  return false;
}

void SweepLeftovers(const std::filesystem::path& path, long minAgeSeconds, FileSystem& files) {
  std::string ignored;
  std::vector<std::filesystem::path> saves = {path};
  // Writes go beside the file a link leads to; those of a game from before went beside the
  // link.
  if (const std::filesystem::path target = LinkTarget(path, ignored);
      !target.empty() && target != path)
    saves.push_back(target);
  const std::time_t now = std::time(nullptr);
  for (const std::filesystem::path& save : saves) {
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(save), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      const std::filesystem::path& found = it->path();
      if (!IsTemporaryName(found.filename().string(), save.filename().string())) continue;
      struct stat info {};
      if (::lstat(found.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      // A younger one may be another copy's write in progress, on a folder not locked.
      if (now - info.st_mtime < minAgeSeconds) continue;
      files.Unlink(found.c_str());
    }
  }
}

void FileTextStorage::KeepToFolder(int folderFd) {
  struct stat info {};
  if (::fstat(folderFd, &info) != 0) return;
  keepsFolder_ = true;
  folderDevice_ = info.st_dev;
  folderInode_ = info.st_ino;
}

bool FileTextStorage::FolderReplaced(std::string& error) const {
  if (!keepsFolder_) return false;
  struct stat info {};
  if (::stat(FolderOf(path_).c_str(), &info) == 0 && info.st_dev == folderDevice_ &&
      info.st_ino == folderInode_)
    return false;
  error = "its folder was moved or replaced while the game ran, so another copy may own it now";
  return true;
}

TextStorage::Loaded FileTextStorage::Load(std::string& text, std::string& error) {
  if (!swept_) {
    swept_ = true;
    SweepLeftovers(path_, 60, files_);
  }
  TextFileRead read = ReadTextFile(path_, files_);
  switch (read.status) {
    case ReadStatus::kRead:
      text = std::move(read.text);
      return Loaded::kText;
    case ReadStatus::kMissing:
      return Loaded::kNothing;
    case ReadStatus::kFailed:
      break;
  }
  error = std::move(read.error);
  return Loaded::kUnreadable;
}

bool FileTextStorage::Store(const std::string& text, std::string& error) {
  if (FolderReplaced(error)) return false;
  return WriteTextFileAtomically(path_, text, error, files_);
}

bool FileTextStorage::SetAside(std::string& where, std::string& error) {
  if (FolderReplaced(error)) return false;
  return SetFileAside(path_, where, error, files_);
}

}  // namespace velmora
