// TextStorage: where the save file's text lives between runs — a file on the desktop, the
// page's local storage in the browser, plain memory in tests.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TextStorage {
 public:
  enum class Loaded {
    kText,        // `text` holds what is stored
    kNothing,     // nothing is stored
    kUnreadable,  // something is stored but could not be read; it must not be stored over
  };

  virtual ~TextStorage() = default;
  // On anything but kText, `text` is left empty; on kUnreadable, `error` says why.
  virtual Loaded Load(std::string& text, std::string& error) = 0;
  // Replaces what is stored, whole or not at all; on failure `error` says why.
  virtual bool Store(const std::string& text, std::string& error) = 0;
  // Keeps what is stored under a new name beside it, never replacing anything, so that a new
  // text can then be stored without losing it; `where` names the kept copy.
  virtual bool SetAside(std::string& where, std::string& error) = 0;
  // What a message to the player's log calls this storage (a path, for a file).
  virtual std::string Name() const = 0;
};

// Text kept in memory for as long as the object lives.
class MemoryTextStorage : public TextStorage {
 public:
  MemoryTextStorage() = default;
  explicit MemoryTextStorage(std::string initial) : text(std::move(initial)) {}

  Loaded Load(std::string& out, std::string&) override {
    out = text.value_or("");
    return text ? Loaded::kText : Loaded::kNothing;
  }
  bool Store(const std::string& in, std::string&) override {
    text = in;
    return true;
  }
  bool SetAside(std::string& where, std::string&) override {
    kept.push_back(text.value_or(""));
    text.reset();
    where = "memory " + std::to_string(kept.size());
    return true;
  }
  std::string Name() const override { return "memory"; }

  std::optional<std::string> text;  // nothing until the first store
  std::vector<std::string> kept;    // what was set aside, oldest first
};

}  // namespace velmora
