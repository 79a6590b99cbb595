// The game's numbered fonts on the desktop: DejaVu Sans and DejaVu Sans Bold, found through
// fontconfig and opened with SDL_ttf at each font's size times the output scale.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

namespace velmora {

class SdlFonts {
 public:
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Empty when every font opened; else what went wrong.
  const std::string& error() const { return error_; }

  // Opens every font again for output pixels per game pixel `scale`.
  void SetScale(double scale);
  // The font for a font number, or nullptr when it could not be opened.
  TTF_Font* Get(int font) const;

 private:
  void Close();

  std::string regularFile_;
  std::string boldFile_;
  std::vector<TTF_Font*> fonts_;
  std::string error_;
  bool ttfStarted_ = false;
};

// The file fontconfig picks for a pattern such as "DejaVu Sans:bold"; empty when none.
std::string FindFontFile(const char* pattern);

}  // namespace velmora
