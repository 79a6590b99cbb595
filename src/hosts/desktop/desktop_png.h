// Pictures of what the desktop draws, saved as PNG files (shots for tests, contact sheets).
#pragma once

#include <SDL.h>

#include <string>

namespace velmora {

// Writes `surface` to `file` with its alpha; false, with `error` saying why, when it cannot.
bool SavePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace velmora
