#include "art/fonts.h"

namespace velmora {

namespace {

constexpr FontSpec kFonts[kFontCount] = {
    {20, true},  // game name
    {15, true},  // hold prompt, next-hand marks
    {20, true},  // read-outs, labels
    {24, true},  // balance
    {28, true},  // card rank
    {54, false}, // card centre
    {17, true},  // buttons
    {12, true},  // captions
    {34, true},  // headings
};

}  // namespace

const FontSpec& FontDetails(int font) { return kFonts[font]; }

}  // namespace velmora
