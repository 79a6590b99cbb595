/*
 * Reads a small text file whole and replaces one in steps, using POSIX calls on file descriptors.
 * Reading opens the path, checks that it is a regular file, gathers the bytes and lets
 * IsSmallPlainText judge them before any text is handed out. Writing goes through a temporary
 * file: write, flush, close, rename, flush the folder. That order keeps the old text whole until
 * the new one is complete. FileTextStorage builds its Load and Store on these two functions.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

std::string Reason(const char* step, int err) {
  return std::string(step) + ": " + std::strerror(err);
}

// Length of the UTF-8 sequence that starts with `lead`, or 0 when no sequence starts so.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
  // U+10FFFF, so both give 0, as do the continuation bytes 0x80 to 0xBF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// Some file systems cannot flush a folder at all; on them the rename is as safe as it gets.
bool FolderSyncUnsupported(int err) {
  return err == EINVAL || err == ENOTSUP || err == EROFS;
}

}  // namespace

bool IsSmallPlainText(std::string_view text, std::size_t limit) {
  if (text.size() > limit) return false;
  for (std::size_t i = 0; i < text.size();) {
    // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and pass as
    // ASCII.
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // Checked before the continuation bytes are read, so the loop below stays inside the text: a
    // text that ends in a lone 0xC3 needs two bytes, has one, and is refused here.
    if (length == 0 || i + length > text.size()) return false;
    if (length == 1 && IsControl(lead)) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

TextFileRead ReadTextFile(const std::filesystem::path& path) {
  TextFileRead out;
  // Non-blocking, so that a pipe or device left at the path cannot stall the game on opening.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR means that a part of the path is not a folder, so no file can be there either.
    if (errno == ENOENT || errno == ENOTDIR) {
      out.status = ReadStatus::kMissing;
    } else {
      out.status = ReadStatus::kFailed;
      out.error = Reason("opening it", errno);
    }
    return out;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the one that is read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    out.status = ReadStatus::kFailed;
    out.error = "it is not a plain file";
    return out;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.status = ReadStatus::kFailed;
      out.error = Reason("reading it", errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Each read adds at most 4096 bytes, so the text never grows past 65536 + 4096 = 69632 bytes,
    // however large the file is.
    if (text.size() > kTextFileLimit) break;  // refused below; no need to read the rest
  }
  ::close(fd);
  if (!IsSmallPlainText(text)) {
    out.status = ReadStatus::kRefused;
    return out;
  }
  out.status = ReadStatus::kRead;
  out.text = std::move(text);
  return out;
}

bool WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text,
                             std::string& error, WriteStep fail_at) {
  // One fixed name: a temporary file left by a crash is simply truncated by the next write.
  const std::filesystem::path temp = path.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Reason("creating the temporary file", errno);
    return false;
  }
  // Shared way out for failures up to the rename. The error number comes in as an argument because
  // close and unlink may change errno before Reason uses it.
  const auto abandon = [&](const char* step, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    error = Reason(step, err);
    return false;
  };

  std::string_view rest = text;
  if (fail_at == WriteStep::kWrite) rest = rest.substr(0, rest.size() / 2);
  while (!rest.empty()) {
    // write may take fewer bytes than offered, so the loop goes on with whatever is left.
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon("writing the temporary file", errno);
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fail_at == WriteStep::kWrite) return abandon("writing the temporary file", EIO);

  if (fail_at == WriteStep::kFlush) return abandon("flushing the temporary file", EIO);
  // Must come before the rename: otherwise a power loss could leave the new name on a file whose
  // bytes never reached storage.
  if (::fsync(fd) != 0) return abandon("flushing the temporary file", errno);
  const int closed = ::close(fd);
  // Tells abandon that the descriptor is gone; closing the same number twice could close some
  // other file.
  fd = -1;
  if (closed != 0) return abandon("closing the temporary file", errno);

  if (fail_at == WriteStep::kRename) return abandon("renaming the temporary file", EIO);
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return abandon("renaming the temporary file", errno);

  // The new text is in place from here on; what remains only makes the rename durable.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // From here a false result no longer means that the old text is in place. The temporary name is
  // gone too, so these exits do not use abandon.
  if (fail_at == WriteStep::kSyncFolder) {
    error = Reason("flushing the folder", EIO);
    return false;
  }
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    error = Reason("opening the folder", errno);
    return false;
  }
  const bool synced = ::fsync(dir) == 0 || FolderSyncUnsupported(errno);
  // Saved before close can overwrite it; it is used only when the flush failed.
  const int err = errno;
  ::close(dir);
  if (!synced) {
    error = Reason("flushing the folder", err);
    return false;
  }
  return true;
}

TextStorage::Loaded FileTextStorage::Load(std::string& text, std::string& error) {
  TextFileRead read = ReadTextFile(path_);
  switch (read.status) {
    case ReadStatus::kRead:
      text = std::move(read.text);
      return Loaded::kText;
    case ReadStatus::kMissing:
    case ReadStatus::kRefused:
      return Loaded::kNothing;
    case ReadStatus::kFailed:
      break;
  }
  error = std::move(read.error);
  return Loaded::kUnreadable;
}

bool FileTextStorage::Store(const std::string& text, std::string& error) {
  return WriteTextFileAtomically(path_, text, error, fail_at_);
}

}  // namespace velmora
