/*
 * Forwards to the system calls without retrying, so short reads and writes, EINTR and errno are
 * the caller's to handle. The two yes-or-no checks answer false when their stat call fails.
 */
#include "hosts/files/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

int FileSystem::Open(const char* path, int flags, int mode) {
  return ::open(path, flags, mode);
}

long FileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

long FileSystem::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int FileSystem::Fsync(int fd) {
  return ::fsync(fd);
}

int FileSystem::Close(int fd) {
  return ::close(fd);
}

int FileSystem::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

int FileSystem::Unlink(const char* path) {
  return ::unlink(path);
}

bool FileSystem::IsPlainFile(int fd) {
  struct stat info {};
  // Asks about the open descriptor, so the answer holds for the file being read even if its path
  // now names another.
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::Exists(const char* path) {
  struct stat info {};
  return ::lstat(path, &info) == 0;
}

int FileSystem::Fchmod(int fd, unsigned mode) {
  return ::fchmod(fd, static_cast<mode_t>(mode));
}

FileSystem& SystemFiles() {
  static FileSystem system;
  return system;
}

}  // namespace velmora
