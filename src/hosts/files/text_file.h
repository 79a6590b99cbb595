// The save file on a disk: read whole, and written so that a crash or power loss at any
// moment leaves either the old file or the new one, through a temporary file no one else
// can plant or predict. A save that is a link is read and written where the link leads, and
// the link stays.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "hosts/files/file_system.h"
#include "platform/text_storage.h"

namespace velmora {

// The save file is under 1 KiB; a file past this is no save file and is not read into memory.
inline constexpr std::size_t kTextFileLimit = 16 << 20;

enum class ReadStatus {
  kRead,
  kMissing,  // no file there
  kFailed,   // there is something, but it could not be read
};

struct TextFileRead {
  ReadStatus status = ReadStatus::kMissing;
  std::string text;   // the bytes as they are, unless not kRead
  std::string error;  // why, for kFailed
};

// A link that leads to nothing (its disk not mounted yet, say) reads as kFailed: there may be
// a save where it leads, and nothing must be written over it.
TextFileRead ReadTextFile(const std::filesystem::path& path, FileSystem& files = SystemFiles());

// The file that `path` names once its links are followed, or `path` itself when it is no
// link; empty, with `error` set, when they cannot be followed.
std::filesystem::path LinkTarget(const std::filesystem::path& path, std::string& error);

// Writes `text` to a new temporary file beside the file `path` leads to, flushes it and
// renames it over that file, keeping its mode. A failure before the rename leaves the old
// file as it was and removes the temporary one; `error` says which step failed and why. A
// text longer than ReadTextFile takes is not written at all: the next start would refuse it.
bool WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text,
                             std::string& error, FileSystem& files = SystemFiles());

// Renames the file at `path` to a name beside it that says when it was set aside
// ("savedata.ini.unreadable-20261224-051500"), never over another file.
bool SetFileAside(const std::filesystem::path& path, std::string& where, std::string& error,
                  FileSystem& files = SystemFiles());

// Removes the temporary files that writes to `path` left when a run ended between creating
// one and renaming it: only names of the game's own pattern, plain files, untouched for
// `minAgeSeconds`.
void SweepLeftovers(const std::filesystem::path& path, long minAgeSeconds = 60,
                    FileSystem& files = SystemFiles());

// The text of one file, read and written as above; the first read sweeps the leftovers of
// earlier runs' writes.
class FileTextStorage : public TextStorage {
 public:
  explicit FileTextStorage(std::filesystem::path path, FileSystem& files = SystemFiles())
      : path_(std::move(path)), files_(files) {}

  // Stores only while the file's folder is still the one open as `folderFd` (the one this
  // copy of the game locked): a folder moved away under it and another put in its place
  // belongs to whichever copy locks that one.
  void KeepToFolder(int folderFd);

  Loaded Load(std::string& text, std::string& error) override;
  bool Store(const std::string& text, std::string& error) override;
  bool SetAside(std::string& where, std::string& error) override;
  std::string Name() const override { return path_.string(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  bool FolderReplaced(std::string& error) const;

  std::filesystem::path path_;
  FileSystem& files_;
  bool swept_ = false;
  bool keepsFolder_ = false;
  unsigned long long folderDevice_ = 0;
  unsigned long long folderInode_ = 0;
};

}  // namespace velmora
