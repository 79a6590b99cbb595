#include "hosts/desktop/desktop_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "platform/game_art.h"

namespace velmora {

std::vector<std::string> FindFontFiles(const std::vector<const char*>& patterns) {
  std::vector<std::string> files(patterns.size());
  // Loading fontconfig's configuration and font list is most of a lookup's cost: once for all.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return files;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(patterns[i]));
    if (wanted == nullptr) continue;
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    FcChar8* path = nullptr;
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
      files[i] = reinterpret_cast<const char*>(path);
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  return files;
}

SdlFonts::SdlFonts(const GameArt& art) : art_(art) {
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      error_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
      return;
    }
    ttfStarted_ = true;
  }
  const std::vector<std::string> files = FindFontFiles({"DejaVu Sans", "DejaVu Sans:bold"});
  regularFile_ = files[0];
  boldFile_ = files[1];
  if (regularFile_.empty() || boldFile_.empty()) {
    error_ = "fontconfig found no DejaVu Sans (install fonts-dejavu-core)";
    return;
  }
  // Each face is opened once now, so that a file that cannot be read is told at start rather
  // than leaving the texts blank; the sizes play asks for are opened when first drawn.
  for (const std::string* file : {&regularFile_, &boldFile_}) {
    TTF_Font* font = TTF_OpenFont(file->c_str(), 12);
    if (font == nullptr) {
      error_ = "cannot open " + *file + ": " + TTF_GetError();
      return;
    }
    TTF_CloseFont(font);
  }
  fonts_.assign(art_.fontCount, nullptr);
}

SdlFonts::~SdlFonts() {
  Close();
  if (ttfStarted_) TTF_Quit();
}

void SdlFonts::Close() {
  for (const Opened& opened : opened_)
    if (opened.font != nullptr) TTF_CloseFont(opened.font);
  opened_.clear();
  std::fill(fonts_.begin(), fonts_.end(), nullptr);
}

void SdlFonts::SetScale(double scale) {
  if (scale == scale_) return;
  Close();
  scale_ = scale;
}

TTF_Font* SdlFonts::Get(int font) {
  if (font < 0 || font >= static_cast<int>(fonts_.size())) return nullptr;
  if (fonts_[font] != nullptr) return fonts_[font];
  const FontData details = art_.font(font);
  const int pixels = std::max(1, static_cast<int>(std::lround(details.pixels * scale_)));
  auto same = std::find_if(opened_.begin(), opened_.end(), [&](const Opened& o) {
    return o.pixels == pixels && o.bold == details.bold;
  });
  if (same == opened_.end()) {
    const std::string& file = details.bold ? boldFile_ : regularFile_;
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixels);
    if (opened != nullptr) {
      // Light hinting keeps the letter shapes true at every scale.
      TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
      TTF_SetFontKerning(opened, 1);
    }
    // A size that would not open is not tried again on every text.
    same = opened_.insert(opened_.end(), {pixels, details.bold, opened});
  }
  fonts_[font] = same->font;
  return fonts_[font];
}

}  // namespace velmora
