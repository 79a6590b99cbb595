// Small text files: read whole, refusing anything that is not small plain text, and written
// so that a crash or power loss at any moment leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_storage.h"

namespace velmora {

// The save file is under 1 KiB; anything far beyond that was not written by the game.
inline constexpr std::size_t kTextFileLimit = 64 * 1024;

// At most `limit` bytes of UTF-8 text with no control characters but tab, CR and LF.
bool IsSmallPlainText(std::string_view text, std::size_t limit = kTextFileLimit);

enum class ReadStatus {
  kRead,
  kMissing,  // no file there
  kRefused,  // too big, or not plain text
  kFailed,   // there is something, but it could not be read
};

struct TextFileRead {
  ReadStatus status = ReadStatus::kMissing;
  std::string text;   // empty unless kRead
  std::string error;  // why, for kFailed
};

TextFileRead ReadTextFile(const std::filesystem::path& path);

// The steps of an atomic write, in order, so that a test can make one of them fail.
enum class WriteStep {
  kNone,
  kWrite,       // the temporary file is written (a failure here leaves it half written)
  kFlush,       // ... flushed to storage and closed
  kRename,      // ... renamed over the target
  kSyncFolder,  // the folder is flushed, so that the rename itself survives a power loss
};

// Writes `text` to a temporary file beside `path`, flushes it and renames it over `path`.
// Fails at `fail_at` when one is given. A failure before the rename leaves the old file as
// it was and removes the temporary one; `error` says which step failed and why.
bool WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text,
                             std::string& error, WriteStep fail_at = WriteStep::kNone);

// The text of one file, read and written as above.
class FileTextStorage : public TextStorage {
 public:
  explicit FileTextStorage(std::filesystem::path path, WriteStep fail_at = WriteStep::kNone)
      : path_(std::move(path)), fail_at_(fail_at) {}

  Loaded Load(std::string& text, std::string& error) override;
  bool Store(const std::string& text, std::string& error) override;
  std::string Name() const override { return path_.string(); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  WriteStep fail_at_;
};

}  // namespace velmora
