#include "art/fonts.h"

namespace velmora {

namespace {

constexpr FontInfo kFonts[kFontCount] = {
    // A phone shows the screen at little more than half size: nothing here is smaller than
    // 19 pixels, which still reads as 11 CSS pixels on a phone held sideways.
    {19, true},   // game name
    {19, true},   // hold prompt, next-hand marks
    {20, true},   // read-outs, labels
    {24, true},   // balance
    {34, true},   // card rank
    {70, false},  // card centre suit
    {19, true},   // buttons
    {19, true},   // captions
    {34, true},   // headings
    {26, false},  // card corner suit
    {50, true},   // court letter
    {19, true},   // win label names
    {21, true},   // badge figures
    {19, true},   // badge figures of two digits
    {21, true},   // menu buttons
    {19, true},   // read-out captions
};

// Where the capitals of the game's sans-serif face sit within the line box, in em: the box
// runs from the ascender (0.93) to the descender (-0.24), capitals from 0.73 down to 0.
constexpr double kCapsMiddleBelowTop = 0.93 - 0.73 / 2;

}  // namespace

const FontInfo& FontDetails(int font) {
  return kFonts[font];
}

double EstimatedWidth(int font, std::string_view text) {
  long letters = 0;
  for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
  return letters * 0.72 * kFonts[font].pixels;
}

double TextTopFor(int font, double middle) {
  return middle - kCapsMiddleBelowTop * kFonts[font].pixels;
}

}  // namespace velmora
