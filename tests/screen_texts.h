// The screens' scenario tests read what the last frame drew (each text with its place, font
// and colour) and reach the game behind a drive session.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "art/fonts.h"
#include "drive_fixture.h"
#include "game.h"
#include "hosts/headless/headless.h"

namespace velmora::testing_screens {

struct Shown {
  double x;
  double y;
  int font;
  Colour colour;
  std::string text;
  bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& t) {
  return out << "{" << t.x << ", " << t.y << ", font " << t.font << ", colour " << t.colour
             << ", \"" << t.text << "\"}";
}

inline std::vector<Shown> Texts(DriveSteps& s) {
  std::vector<Shown> out;
  for (const DrawnText& t : s.session().devices()->painter.texts)
    out.push_back({t.x, t.y, t.font, t.colour, t.text});
  return out;
}

// The texts of the last frame that stand at that height.
inline std::vector<Shown> TextsAt(DriveSteps& s, double y) {
  std::vector<Shown> out;
  for (const Shown& t : Texts(s))
    if (t.y == y) out.push_back(t);
  return out;
}

inline bool Drawn(DriveSteps& s, const std::string& text) {
  for (const Shown& t : Texts(s))
    if (t.text == text) return true;
  return false;
}

// A generous box for a drawn text, for telling whether something covers it: the game's bold
// face is narrower than 0.78 em a character for capitals and figures, and a line runs 1.17 em
// from its top edge down.
// The capitals of the text: lines of one font are set closer than the font's line box (the
// next-hand marks stand 16 pixels apart), and what must stay clear is the lettering.
inline Box TextBox(int font, double x, double y, std::string_view text) {
  double glyphs = 0;
  for (unsigned char ch : text) glyphs += (ch & 0xC0) != 0x80 ? 1 : 0;
  const double pixels = FontDetails(font).pixels;
  const double half = glyphs * 0.78 * pixels / 2;
  return {x - half, y + 0.2 * pixels, x + half, y + 0.93 * pixels};
}

inline GlobalState& State(DriveSteps& s) {
  return s.session().game()->state;
}
inline Engine& TheEngine(DriveSteps& s) {
  return s.session().game()->engine;
}
inline std::string ScreenName(DriveSteps& s) {
  return std::string(TheEngine(s).screen()->name);
}

// Starts the game (after `before`, e.g. a save line) and opens the table of a game type; its
// first frame has been drawn.
inline void OpenTable(DriveSteps& s, const std::string& button = "PokerJOB",
                      const std::string& before = "") {
  s.Run(before + "start\ntap " + button + "\nframes 2\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  ASSERT_EQ(ScreenName(s), "GameRoom");
}

}  // namespace velmora::testing_screens
