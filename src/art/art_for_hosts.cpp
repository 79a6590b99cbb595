// The game's art handed to the hosts as data.
#include "art/art_for_hosts.h"

#include "art/fonts.h"
#include "art/paint.h"
#include "art/pictures.h"
#include "art/sounds.h"
#include "art/synth.h"

namespace velmora {

namespace {

const PictureInfo& PictureOf(int id) {
  // The number is cast without a range check, so callers keep it between 0 and kPictureCount - 1.
  return Pic(static_cast<PictureId>(id));
}

FontData FontOf(int font) {
  // FontDetails indexes its table directly, so the number must lie between 0 and kFontCount - 1.
  const FontInfo& details = FontDetails(font);
  return {details.pixels, details.bold};
}

SoundData SoundOf(int sound) {
  const SoundInfo& info = SoundDetails(sound);
  return {info.name, info.seconds};
}

std::vector<std::int16_t> Synthesise(int sound, int rate) {
  return SynthesiseSound(sound, rate);
}

// Filled by position, so the order here must follow GameArt's own.
constexpr GameArt kGameArt{kPictureCount, PictureOf, PaintPicture, kFontCount,          FontOf,
                           kSoundCount,   SoundOf,   Synthesise,   SynthesiseSoundPart, kSynthRate};

}  // namespace

const GameArt& ArtForHosts() {
  return kGameArt;
}

}  // namespace velmora
