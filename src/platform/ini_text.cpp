/*
 * Reads a save file's bytes into sections of lines, lets single values be looked up and replaced,
 * and writes the text back. DecodeStoredText gives the plain text that Parse expects. Each section
 * keeps its lines in file order beside a map from key to line position, and index_ does the same
 * for named sections, so both grow at the end and nothing is removed or moved. A line is written
 * as it was read until Set clears its raw text; from then on it is built from key, value and note.
 */
#include "platform/ini_text.h"

#include <cstdint>

#include "platform/numbers.h"

namespace velmora {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The value picks the length, and each byte after the first carries six bits: 0xE9 becomes C3 A9.
// FromUtf16 makes no code above 0x10FFFF, so four bytes are enough.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string FromUtf16(std::string_view bytes, bool big_endian, std::size_t start) {
  const auto unit = [&](std::size_t i) -> std::uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (a << 8 | b) : (b << 8 | a);
  };
  constexpr std::uint32_t kReplacement = 0xFFFD;
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half of a pair gives ten bits: D83D then DE00 is 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The extra step skips the low half.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // A joined pair is 0x10000 or more, so what is still in this range is half of a pair on its
    // own.
    if (code >= 0xD800 && code < 0xE000) code = kReplacement;
    if (code != 0) AppendUtf8(out, code);
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Needs a non-empty text, as front() of an empty one is undefined; Parse and HeaderName check for
// that first.
bool IsComment(std::string_view trimmed) {
  return trimmed.front() == ';' || trimmed.front() == '#';
}

// The name of a section header ("[name]", perhaps with a comment after it), or empty.
std::string_view HeaderName(std::string_view trimmed) {
  if (trimmed.front() != '[') return {};
  const std::size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return {};
  const std::string_view rest = Trim(trimmed.substr(close + 1));
  // "[a] ; x" names a, but "[a] x" names nothing and Parse then keeps the line as a comment.
  if (!rest.empty() && !IsComment(rest)) return {};
  const std::string_view name = Trim(trimmed.substr(1, close - 1));
  if (name.find('[') != std::string_view::npos) return {};
  return name;
}

// UTF-16 that lost its mark: text of mostly ASCII has a NUL as every high byte and none as a
// low one. A file of another encoding has no NUL in it at all, or only the odd stray one.
enum class Utf16Guess { kNone, kLittle, kBig };
Utf16Guess GuessUtf16(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.size() % 2 != 0) return Utf16Guess::kNone;
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
  // Half the number of two-byte units. "a=1" and a line feed take eight bytes as little-endian
  // UTF-16: four NULs, at odd places, against a half of two, so the guess is little.
  const std::size_t half = bytes.size() / 4;
  if (even == 0 && odd > half) return Utf16Guess::kLittle;
  if (odd == 0 && even > half) return Utf16Guess::kBig;
  return Utf16Guess::kNone;
}

// Where the comment of a value starts: at the spaces before its first ";" or "#".
std::size_t NoteStart(std::string_view value) {
  // "5 ; best" gives 1, so the note keeps its leading space and can be put back straight after a
  // new value.
  std::size_t at = value.find_first_of(";#");
  if (at == std::string_view::npos) return at;
  while (at > 0 && (value[at - 1] == ' ' || value[at - 1] == '\t')) --at;
  return at;
}

}  // namespace

std::string DecodeStoredText(std::string_view bytes) {
  if (bytes.size() >= 2) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (first == 0xFF && second == 0xFE) return FromUtf16(bytes, false, 2);
    if (first == 0xFE && second == 0xFF) return FromUtf16(bytes, true, 2);
  }
  if (const Utf16Guess guess = GuessUtf16(bytes); guess != Utf16Guess::kNone)
    return FromUtf16(bytes, guess == Utf16Guess::kBig, 0);
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\0') out += c;
  return out;
}

IniText::Line IniText::Comment(std::string text) {
  Line line;
  line.comment = true;
  line.raw = std::move(text);
  return line;
}

IniText IniText::Parse(std::string_view text) {
  IniText ini;
  std::size_t current = 0;
  while (!text.empty()) {
    // CR alone ends a line too: every reader then sees the same lines this one does.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }

    const std::string_view trimmed = Trim(line);
    // Blank lines are dropped; Text puts its own between sections, so they do not pile up over
    // repeated saves.
    if (trimmed.empty()) continue;
    if (IsComment(trimmed)) {
      ini.sections_[current].lines.push_back(Comment(std::string(line)));
      continue;
    }
    if (const std::string_view name = HeaderName(trimmed); !name.empty()) {
      const auto [found, added] = ini.index_.try_emplace(std::string(name), ini.sections_.size());
      if (added) ini.sections_.push_back(Section{std::string(name), std::string(line), {}, {}});
      current = found->second;
      continue;
    }
    const std::size_t equals = trimmed.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? std::string_view{} : Trim(trimmed.substr(0, equals));
    // The bracket test catches a broken header with an equals sign in it, such as "[a = 1", which
    // would otherwise become a key.
    if (key.empty() || trimmed.front() == '[') {
      // Nothing any reader could agree on: kept for the player to see, read by no one.
      ini.sections_[current].lines.push_back(Comment("; " + std::string(line)));
      continue;
    }
    Section& section = ini.sections_[current];
    const std::string_view rest = Trim(trimmed.substr(equals + 1));
    const std::size_t note = NoteStart(rest);
    const std::string value(Trim(rest.substr(0, note)));
    const std::string comment(note == std::string_view::npos ? "" : rest.substr(note));
    // A repeated key overwrites the line it first had: "a = 1" then "a = 2" leaves one line, at
    // the first place, reading 2.
    const auto [found, added] = section.keys.try_emplace(std::string(key), section.lines.size());
    if (added) section.lines.push_back(Line{});
    Line& into = section.lines[found->second];
    into.key = key;
    into.value = value;
    into.raw = std::string(line);
    into.note = comment;
  }
  return ini;
}

// Keys above the first header are not found, as Parse puts only named sections in index_. The
// pointer goes into a stored line, so a later Set can change the text or leave it dangling.
const std::string* IniText::Find(std::string_view section, std::string_view key) const {
  const auto s = index_.find(std::string(section));
  if (s == index_.end()) return nullptr;
  const Section& found = sections_[s->second];
  const auto k = found.keys.find(std::string(key));
  return k == found.keys.end() ? nullptr : &found.lines[k->second].value;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  const auto [s, added_section] = index_.try_emplace(std::string(section), sections_.size());
  if (added_section) sections_.push_back(Section{std::string(section), {}, {}, {}});
  Section& into = sections_[s->second];
  const auto [k, added] = into.keys.try_emplace(std::string(key), into.lines.size());
  if (added) into.lines.push_back(Line{});
  Line& line = into.lines[k->second];
  // What the player wrote there was no figure the game could read; it is theirs to see again.
  if (!line.raw.empty() && !line.value.empty() && !ParseNumber(line.value)) {
    // "coins = lots" set to 5 is written as "; coins = lots" above "coins = 5". The raw line
    // already holds the note, which is cleared so that it is not written twice.
    line.kept = "; " + line.raw;
    line.note.clear();
  }
  line.key = key;
  line.value = value;
  // Empty raw text makes Text build the line anew, and keeps a second Set from replacing the kept
  // line.
  line.raw.clear();
}

bool IniText::HasFigure() const {
  for (const Section& section : sections_)
    for (const Line& line : section.lines)
      if (!line.comment && ParseNumber(line.value)) return true;
  return false;
}

std::string IniText::Text() const {
  std::string out;
  for (const Section& section : sections_) {
    if (!section.name.empty()) {
      if (!out.empty()) out += "\n\n";
      out += section.header.empty() ? "[" + section.name + "]" : section.header;
      out += '\n';
    }
    for (const Line& line : section.lines) {
      if (!line.kept.empty()) out += line.kept + '\n';
      out += line.raw.empty() ? line.key + " = " + line.value + line.note : line.raw;
      out += '\n';
    }
  }
  // A text that starts as a byte-order mark would read as another encoding, or lose its
  // first bytes; a blank line first reads as nothing.
  if (out.starts_with("\xFE\xFF") || out.starts_with("\xFF\xFE") || out.starts_with(kUtf8Mark))
    out.insert(0, "\n");
  return out;
}

}  // namespace velmora
