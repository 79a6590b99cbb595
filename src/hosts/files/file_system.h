// FileSystem: the few system calls the save file's reading and writing make, behind one
// object so that a test can make any one of them fail as a full or failing disk would.
#pragma once

#include <cstddef>

namespace velmora {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Each returns what the system call of the same name returns and sets errno as it does.
  virtual int Open(const char* path, int flags, int mode);
  virtual long Read(int fd, void* buffer, std::size_t size);
  virtual long Write(int fd, const void* data, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  // Whether an open file is a plain file (not a folder, a pipe or a device).
  virtual bool IsPlainFile(int fd);
  // Whether anything at all, even a dangling link, has this name.
  virtual bool Exists(const char* path);
  virtual int Fchmod(int fd, unsigned mode);
};

// The system's own calls.
FileSystem& SystemFiles();

}  // namespace velmora
