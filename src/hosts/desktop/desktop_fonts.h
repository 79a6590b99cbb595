// The game's numbered fonts on the desktop: DejaVu Sans and DejaVu Sans Bold, found through
// fontconfig and opened with SDL_ttf at each font's size times the output scale.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/game_art.h"

namespace velmora {

class SdlFonts {
 public:
  explicit SdlFonts(const GameArt& art);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Empty when both faces were found and open; else what went wrong.
  const std::string& error() const { return error_; }

  // Output pixels per game pixel: the fonts are opened afresh at that scale.
  void SetScale(double scale);
  // The font for a font number, opened when first asked for; nullptr when it cannot be.
  TTF_Font* Get(int font);

 private:
  // One face opened at one size; the numbered fonts of the same size and weight share it.
  struct Opened {
    int pixels;
    bool bold;
    TTF_Font* font;
  };
  void Close();

  const GameArt& art_;
  std::string regularFile_;
  std::string boldFile_;
  double scale_ = 1;
  std::vector<Opened> opened_;
  std::vector<TTF_Font*> fonts_;  // by font number; nullptr until first asked for
  std::string error_;
  bool ttfStarted_ = false;
};

// The files fontconfig picks for patterns such as "DejaVu Sans:bold", in the same order; an
// empty name where none matched.
std::vector<std::string> FindFontFiles(const std::vector<const char*>& patterns);

}  // namespace velmora
