// velmora-shot: runs a velmora-drive script, then draws the screen its last frame left
// through the desktop's painter into a PNG, so a scenario can be looked at without a window.
//
//   velmora-shot [-o FILE] [--scale S] [SCRIPT]     (the script from standard input without)
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "drive.h"
#include "game.h"
#include "hosts/desktop/desktop_painter.h"
#include "hosts/desktop/desktop_png.h"

namespace velmora {
namespace {

struct Options {
  std::string out = "shot.png";
  std::string script;  // empty: standard input
  double scale = 1;
};

bool ReadOptions(int argc, char** argv, Options& o) {
  bool haveScript = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if ((arg == "-o" || arg == "--out") && more) {
      o.out = argv[++i];
    } else if (arg == "--scale" && more) {
      char* end = nullptr;
      o.scale = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(o.scale > 0 && o.scale <= 8)) return false;
    } else if (!haveScript && (arg == "-" || arg.empty() || arg[0] != '-')) {
      o.script = arg == "-" ? "" : arg;
      haveScript = true;
    } else {
      return false;
    }
  }
  return true;
}

// The view the script laid the game out for (the screen alone unless it said `view W H`),
// drawn into a surface of its own through the software renderer; the scale is device
// pixels per CSS pixel.
int Shoot(Engine& engine, const Options& o) {
  const View& view = engine.view();
  const int width = static_cast<int>(std::lround(view.width * o.scale));
  const int height = static_cast<int>(std::lround(view.height * o.scale));
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  int status = 1;
  if (renderer == nullptr) {
    std::cerr << "velmora-shot: " << SDL_GetError() << "\n";
  } else {
    SdlPainter painter(renderer, Game::Art());
    if (!painter.error().empty()) {
      std::cerr << "velmora-shot: " << painter.error() << "\n";
    } else {
      painter.SetView(view.scale * o.scale, std::round(view.left * o.scale),
                      std::round(view.top * o.scale), view.textScale);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      engine.DrawWith(painter);
      std::string error;
      if (SavePng(surface, o.out, error)) {
        status = 0;
      } else {
        std::cerr << "velmora-shot: cannot write " << o.out << ": " << error << "\n";
      }
    }
  }
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
  return status;
}

int Run(const Options& o) {
  DriveSession session(std::cout, std::cerr);
  int status;
  if (o.script.empty()) {
    status = session.RunScript(std::cin);
  } else {
    std::ifstream in(o.script);
    if (!in) {
      std::cerr << "velmora-shot: cannot read " << o.script << "\n";
      return 1;
    }
    status = session.RunScript(in);
  }
  if (status != 0) return status;
  if (session.game() == nullptr) {
    std::cerr << "velmora-shot: the script never ran 'start', so there is no screen to show\n";
    return 1;
  }
  return Shoot(session.game()->engine, o);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  velmora::Options options;
  if (!velmora::ReadOptions(argc, argv, options)) {
    std::cerr << "usage: velmora-shot [-o FILE] [--scale S] [SCRIPT]\n"
                 "  runs a velmora-drive script (standard input without SCRIPT) and saves the\n"
                 "  screen it ends on as a PNG (default shot.png); --scale 0.5 for half size\n";
    return 2;
  }
  const int status = velmora::Run(options);
  SDL_Quit();
  return status;
}
