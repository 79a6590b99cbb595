// The save file on a disk: read whole, and written so that a crash or power loss at any
// moment leaves either the old file or the new one, through a temporary file no one else
// can plant or predict.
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

TextFileRead ReadTextFile(const std::filesystem::path& path, FileSystem& files = SystemFiles());

// Writes `text` to a new temporary file beside `path`, flushes it and renames it over `path`.
// A failure before the rename leaves the old file as it was and removes the temporary one;
// `error` says which step failed and why.
bool WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text,
                             std::string& error, FileSystem& files = SystemFiles());

// Renames the file at `path` to a name beside it that says when it was set aside
// ("savedata.ini.unreadable-20261224-051500"), never over another file.
bool SetFileAside(const std::filesystem::path& path, std::string& where, std::string& error,
                  FileSystem& files = SystemFiles());

// The text of one file, read and written as above.
class FileTextStorage : public TextStorage {
 public:
  explicit FileTextStorage(std::filesystem::path path, FileSystem& files = SystemFiles())
      : path_(std::move(path)), files_(files) {}

  Loaded Load(std::string& text, std::string& error) override;
  bool Store(const std::string& text, std::string& error) override;
  bool SetAside(std::string& where, std::string& error) override;
  std::string Name() const override { return path_.string(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  FileSystem& files_;
};

}  // namespace velmora
