// IniText: the save file's text as sections of lines, read leniently and written back in one
// form that reads back to the same figures, however the player has edited the file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The stored bytes as text: UTF-16 becomes UTF-8, with its byte-order mark or without one
// when its every other byte is NUL as in an ASCII-heavy text; a UTF-8 byte-order mark and
// NUL bytes are dropped; every other byte is kept as it is, UTF-8 or not.
std::string DecodeStoredText(std::string_view bytes);

class IniText {
 public:
  // Every line reads as a section header, a key, a comment or nothing (blank). A line that is
  // none of these is kept as a comment, so it reaches no reader as anything else. A section
  // named twice is one section; a key given twice reads as its last value and is kept once.
  // A ";" or "#" in a value starts a comment that stays with the key's line.
  static IniText Parse(std::string_view text);

  // The value text of a key, or null when there is none.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Sets a key's value text, adding the section and the key at their ends when missing. A
  // line of the player's whose value was no number is kept above the key as a comment.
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
    std::string value;  // of a key line, without its comment
    std::string raw;    // as read; empty once the game has set the key
    std::string note;   // a key line's own comment, from the space before its ";" or "#"
    std::string kept;   // a line of the player's kept above the key, once the game set it
  };
  static Line Comment(std::string text);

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
