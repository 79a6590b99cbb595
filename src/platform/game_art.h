// GameArt: the game's pictures, fonts and sounds as a host receives them: plain data (each
// picture's size and frames, each font's height, each sound's name and length) and the two
// routines that make them (paint a picture frame with the painter's primitives, synthesise a
// sound's samples). The game hands it to the hosts (Game::Art), so that a host's devices need
// the platform layer alone.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/painter.h"

namespace velmora {

struct FontData {
  int pixels;  // the height the host loads the font at
  bool bold;
};

struct SoundData {
  std::string_view name;
  double seconds;
};

// A sound synthesised a part at a time (GameArt::synthesisePart), for a host that readies its
// sounds between frames: no frame then waits for the whole of a long one.
struct SoundInProgress {
  int sound = 0;
  int rate = 0;
  std::size_t parts = 0;  // how many have been added
  std::vector<double> mix{};
  std::vector<std::int16_t> samples{};  // the finished sound, once the last part is in
};

struct GameArt {
  int pictureCount;
  const PictureInfo& (*picture)(int id);
  // One frame of a picture with its top-left corner at (x, y).
  void (*paint)(Painter& painter, int picture, int frame, double x, double y);

  int fontCount;
  FontData (*font)(int font);

  int soundCount;
  SoundData (*sound)(int sound);
  // A sound's 16-bit mono samples at `rate` per second, exactly its length long.
  std::vector<std::int16_t> (*synthesise)(int sound, int rate);
  // Adds the next part of `making`; true once its samples are finished, the same ones
  // `synthesise` gives. Not called again after that.
  bool (*synthesisePart)(SoundInProgress& making);
  int sampleRate;  // the rate the game's sounds are made for

  bool IsPicture(int id) const { return id >= 0 && id < pictureCount; }
  bool IsFont(int id) const { return id >= 0 && id < fontCount; }
  bool IsSound(int id) const { return id >= 0 && id < soundCount; }
};

// The whole device pixels a painter keeps a picture's width or height in at `scale`: a size
// that lands a hair past a whole number only through rounding costs no extra row.
inline int DevicePixels(double length, double scale) {
  return static_cast<int>(std::ceil(length * scale - 1e-6));
}

}  // namespace velmora
