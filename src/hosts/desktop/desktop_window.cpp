#include "hosts/desktop/desktop_window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

namespace {

// The game screen at its own size when the display has room, else as large as fits in
// most of it: a laptop or tablet display may be smaller than 960 x 640.
void FirstSize(int& width, int& height) {
  width = static_cast<int>(kScreenWidth);
  height = static_cast<int>(kScreenHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double fit = std::min({1.0, 0.9 * usable.w / kScreenWidth, 0.9 * usable.h / kScreenHeight});
  width = static_cast<int>(std::lround(kScreenWidth * fit));
  height = static_cast<int>(std::lround(kScreenHeight * fit));
}

// Whether the machine has a graphics device for OpenGL to drive. Without one, SDL's
// accelerated renderers run on the system's CPU rasteriser behind OpenGL: on a virtual
// display that took 130 MB and four times the processor time of SDL's own software
// renderer, which draws the same frames in 45 MB.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return true;
#endif
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  // A renderer named in the environment is SDL's to choose.
  const bool software = SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !HasGraphicsDevice();
  SDL_Renderer* renderer = nullptr;
  if (software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    // Waiting for the display's refresh keeps the loop from spinning; the game's own steps
    // are counted from the clock, so any refresh rate plays at the same speed.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace

bool DesktopWindow::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  video_ = true;
  // With no display SDL falls back on drivers that draw nowhere; the game would then play
  // where nobody sees it. Only a caller that names such a driver gets one.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
      (driver == "offscreen" || driver == "dummy")) {
    error = "only SDL's " + std::string(driver) + " video driver started";
    return false;
  }
  // Left to itself SDL backs a software renderer's window with an OpenGL texture, which
  // brings in the same CPU rasteriser; the window's own pixels serve as well.
  if (!HasGraphicsDevice()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int width = 0, height = 0;
  FirstSize(width, height);
  window_ = SDL_CreateWindow("Velmora Video Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, static_cast<int>(kScreenWidth / 4),
                           static_cast<int>(kScreenHeight / 4));
  renderer_ = CreateRenderer(window_);
  if (renderer_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

DesktopWindow::~DesktopWindow() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenMap DesktopWindow::Map() const {
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
    outputWidth = windowWidth;
    outputHeight = windowHeight;
  }
  return FitScreen(windowWidth, windowHeight, outputWidth, outputHeight);
}

}  // namespace velmora
