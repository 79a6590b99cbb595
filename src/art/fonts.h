// The fonts text is drawn in. 0..3 are the game's own four (0 the game name, 1 the hold
// prompt and next-hand marks, 2 most read-outs and the labels, 3 the balance); the ones
// above serve the pictures' lettering.
#pragma once

#include <string_view>

namespace velmora {

enum Font : int {
  kFontGameName = 0,
  kFontPrompt = 1,
  kFontReadout = 2,
  kFontBalance = 3,
  kFontCardRank,    // the corner index of a card
  kFontCardPip,     // the big centre suit of a card
  kFontButton,      // button lettering
  kFontSmall,       // small captions
  kFontTitle,       // large headings of the overlays and the menu
  kFontCardSuit,    // the suit under a card's corner rank
  kFontCourt,       // the big letter of a jack, queen or king
  kFontLabel,       // the hand name on a win label
  kFontBadge,       // the figure of a multiplier badge
  kFontBadgeWide,   // the same for a figure of two digits
  kFontMenuButton,  // the game names on the menu's buttons
  kFontTiny,        // the smallest lettering: read-out captions, sign subtitles
  kFontCount
};

struct FontInfo {
  int pixels;  // the height the host loads the font at
  bool bold;
};

const FontInfo& FontDetails(int font);

// The top edge at which a one-line text of this font stands so that its capitals are centred
// on `middle` (capitals sit a little below the middle of the text's box).
double TextTopFor(int font, double middle);

// A generous guess at how wide a one-line text of this font runs: every letter as wide as
// the widest capitals and figures of the face. Lettering laid out by it never runs over.
double EstimatedWidth(int font, std::string_view text);

}  // namespace velmora
