/*
 * Finds the regular and bold font files once, then opens each of the game's fonts from one of them
 * at a pixel size that follows the output scale. A change of scale closes and reopens them all, so
 * a pointer from Get is good only until the next SetScale.
 */
#include "platform/sdl/sdl_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "platform/game_art.h"

namespace velmora {

// The path belongs to the matched pattern, so it is copied into file before that pattern is
// destroyed. A null at any step leaves the result empty.
std::string FindFontFile(const char* pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string file;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted != nullptr) {
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    FcChar8* path = nullptr;
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  return file;
}

SdlFonts::SdlFonts() {
  // SDL_ttf is shut down by this object only if it was started here; otherwise whoever started it
  // still needs it.
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      error_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
      return;
    }
    ttfStarted_ = true;
  }
  regularFile_ = FindFontFile("DejaVu Sans");
  boldFile_ = FindFontFile("DejaVu Sans:bold");
  if (regularFile_.empty() || boldFile_.empty())
    error_ = "fontconfig found no DejaVu Sans (install fonts-dejavu-core)";
  SetScale(1);
}

// Fonts must be closed while SDL_ttf is still running, so Close comes before TTF_Quit.
SdlFonts::~SdlFonts() {
  Close();
  if (ttfStarted_) TTF_Quit();
}

void SdlFonts::Close() {
  for (TTF_Font* font : fonts_)
    if (font != nullptr) TTF_CloseFont(font);
  fonts_.clear();
}

void SdlFonts::SetScale(double scale) {
  Close();
  if (regularFile_.empty() || boldFile_.empty()) return;
  const GameArt& art = TheGameArt();
  fonts_.assign(art.fontCount, nullptr);
  for (int font = 0; font < art.fontCount; ++font) {
    const FontData details = art.font(font);
    // Rounded to whole pixels and never below 1: 15 pixels at scale 1.5 is 22.5, opened at 23.
    const int pixels = std::max(1, static_cast<int>(std::lround(details.pixels * scale)));
    const std::string& file = details.bold ? boldFile_ : regularFile_;
    fonts_[font] = TTF_OpenFont(file.c_str(), pixels);
    // A font that fails stays null in its slot, so the numbers of the others do not shift.
    if (fonts_[font] == nullptr) {
      error_ = "cannot open " + file + ": " + TTF_GetError();
      continue;
    }
    // Light hinting keeps the letter shapes true at every scale.
    TTF_SetFontHinting(fonts_[font], TTF_HINTING_LIGHT);
    TTF_SetFontKerning(fonts_[font], 1);
  }
}

TTF_Font* SdlFonts::Get(int font) const {
  if (font < 0 || font >= static_cast<int>(fonts_.size())) return nullptr;
  return fonts_[font];
}

}  // namespace velmora
