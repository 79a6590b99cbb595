/*
 * Converts an SDL surface to RGBA bytes and writes them through libpng's simplified API, freeing
 * the converted copy on success and failure alike.
 */
#include "hosts/desktop/desktop_png.h"

#include <png.h>

namespace velmora {

bool SavePng(SDL_Surface* surface, const std::string& file, std::string& error) {
  // Bytes in the order red, green, blue, alpha, whatever the machine's own order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    error = SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  SDL_LockSurface(rgba);
  const bool written =
      png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (!written) error = image.message;
  return written;
}

}  // namespace velmora
