// IniText: the save file's text as sections of lines, read leniently and written back in one
// form that reads back to the same figures, however the player has edited the file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The stored bytes as text: UTF-16 with its byte-order mark becomes UTF-8; a UTF-8 byte-order
// mark and NUL bytes are dropped (so a UTF-16 file that lost its mark still reads); every
// other byte is kept as it is, UTF-8 or not.
std::string DecodeStoredText(std::string_view bytes);

class IniText {
 public:
  // Every line reads as a section header, a key, a comment or nothing (blank). A line that is
  // none of these is kept as a comment, so it reaches no reader as anything else. A section
  // named twice is one section; a key given twice reads as its last value and is kept once.
  static IniText Parse(std::string_view text);

  // The value text of a key, or null when there is none.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Sets a key's value text, adding the section and the key at their ends when missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Whether any key holds a number: a text without one holds nothing of the game's.
  bool HasFigure() const;

  // Sections in their order, the unnamed lines before the first header at the top; the
  // player's lines as they were, the game's keys as "key = value".
  std::string Text() const;

 private:
  struct Line {
    bool comment = false;
    std::string key;    // of a key line
    std::string value;  // of a key line
    std::string raw;    // as read; empty once the game has set the key
  };
  struct Section {
    std::string name;
    std::string header;  // as read; empty for a section the game added
    std::vector<Line> lines;
    std::unordered_map<std::string, std::size_t> keys;  // where each key's line stands
  };

  std::vector<Section> sections_ = {Section{}};         // the unnamed lines first
  std::unordered_map<std::string, std::size_t> index_;  // named sections by name
};

}  // namespace velmora
