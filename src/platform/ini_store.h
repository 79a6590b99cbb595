// IniStore: the key-value file the game keeps its settings and figures in.
// Every use opens, reads or writes, and closes within one handler.
#pragma once

#include <string_view>

namespace velmora {

class IniStore {
 public:
  virtual ~IniStore() = default;
  virtual void Open() = 0;
  // The number stored under section/key; 0 when it is missing or not a finite number.
  virtual double Read(std::string_view section, std::string_view key) = 0;
  virtual void Write(std::string_view section, std::string_view key, double value) = 0;
  // Makes the writes since Open durable; a failure keeps the old file and is reported once.
  virtual void Close() = 0;

  // Whether every figure written so far is on storage: false from a failed store until one
  // succeeds again, and for a whole run whose stored text could not be read.
  virtual bool Saving() const { return true; }
  // Whether a stored text from which nothing could be read was set aside at the first Open.
  virtual bool SetAsideAtStart() const { return false; }
  // Whether a key read so far held a value that is no number (and so read 0).
  virtual bool FigureUnreadable() const { return false; }
};

}  // namespace velmora
