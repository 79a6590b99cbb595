#include "art/fonts.h"

namespace velmora {

namespace {

constexpr FontSpec kFonts[kFontCount] = {
    {15, true},   // game name
    {15, true},   // hold prompt, next-hand marks
    {20, true},   // read-outs, labels
    {24, true},   // balance
    {34, true},   // card rank
    {70, false},  // card centre suit
    {17, true},   // buttons
    {12, true},   // captions
    {34, true},   // headings
    {26, false},  // card corner suit
    {50, true},   // court letter
    {14, true},   // win label names
    {21, true},   // badge figures
    {19, true},   // badge figures of two digits
    {21, true},   // menu buttons
    {10, true},   // read-out captions
};

// Where the capitals of the game's sans-serif face sit within the line box, in em: the box
// runs from the ascender (0.93) to the descender (-0.24), capitals from 0.73 down to 0.
constexpr double kCapsMiddleBelowTop = 0.93 - 0.73 / 2;

}  // namespace

const FontSpec& FontDetails(int font) {
  return kFonts[font];
}

double TextTopFor(int font, double middle) {
  return middle - kCapsMiddleBelowTop * kFonts[font].pixels;
}

}  // namespace velmora
