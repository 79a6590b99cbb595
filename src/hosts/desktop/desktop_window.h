// DesktopWindow: SDL's video, the game's resizable window and its renderer, opened together
// and closed in reverse order.
#pragma once

#include <SDL.h>

#include <string>

#include "hosts/desktop/desktop_screen_map.h"

namespace velmora {

class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False, with `error` saying why, when there is no display to open a window on.
  bool Open(std::string& error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Where the game screen stands in the window as it is now.
  ScreenMap Map() const;

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace velmora
