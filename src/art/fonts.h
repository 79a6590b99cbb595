// The fonts text is drawn in. 0..3 are the game's own four (0 the game name, 1 the hold
// prompt and next-hand marks, 2 most read-outs and the labels, 3 the balance); the ones
// above serve the pictures' lettering.
#pragma once

namespace velmora {

enum Font : int {
  kFontGameName = 0,
  kFontPrompt = 1,
  kFontReadout = 2,
  kFontBalance = 3,
  kFontCardRank,    // the corner index of a card
  kFontCardPip,     // the big centre suit or court letter of a card
  kFontButton,      // button lettering
  kFontSmall,       // small captions
  kFontTitle,       // large headings of the overlays and the menu
  kFontCount
};

struct FontSpec {
  int pixels;  // the height the host loads the font at
  bool bold;
};

const FontSpec& FontDetails(int font);

}  // namespace velmora
