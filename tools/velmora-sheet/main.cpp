// velmora-sheet: paints every frame of every picture through the SDL painter onto one PNG
// contact sheet, or the game screen as a velmora-drive script leaves it, so the art can be
// looked at (and timed) without a window.
//
//   velmora-sheet [--scale S] [--only NAME,...] [--frames FIRST-LAST] OUT.png
//   velmora-sheet --table SCRIPT [--scale S] [--repeat N] OUT.png
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "drive.h"
#include "game.h"
#include "hosts/desktop/desktop_painter.h"
#include "hosts/desktop/desktop_png.h"

namespace velmora {
namespace {

// Turns each entry of the picture list into its name as a string, in list order, so a picture's
// number doubles as its index here. The other macro arguments are ignored.
#define VELMORA_PICTURE_NAME(name, w, h, ox, oy, frames) #name,
constexpr const char* kPictureNames[] = {VELMORA_PICTURES(VELMORA_PICTURE_NAME)};
#undef VELMORA_PICTURE_NAME

struct Options {
  std::string out;
  std::string table;
  std::vector<std::string> only;
  double scale = 1;
  int firstFrame = 0;
  // Without --frames only frames numbered above 1048576 are left out.
  int lastFrame = 1 << 20;
  int repeat = 300;
};

// Fails on an unknown option, an option missing its value, a second output name, a missing output
// name or a scale that is not above zero. A value option standing last falls through to the final
// else, because more is false there.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--scale" && more) {
      o.scale = std::atof(argv[++i]);
    } else if (arg == "--table" && more) {
      o.table = argv[++i];
    } else if (arg == "--repeat" && more) {
      // Kept at 1 or more because TableShot divides the measured time by it.
      o.repeat = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--frames" && more) {
      const std::string range = argv[++i];
      const std::size_t dash = range.find('-');
      o.firstFrame = std::atoi(range.substr(0, dash).c_str());
      // "3-7" gives frames 3 to 7, both included; "5" has no dash, so first and last are both 5.
      o.lastFrame = dash == std::string::npos ? o.firstFrame : std::atoi(range.c_str() + dash + 1);
    } else if (arg == "--only" && more) {
      std::string list = argv[++i];
      // Empty names are skipped: "A,,B" adds A and B. Without a further comma the end of the list
      // closes the last name, and at then passes the size and ends the loop.
      for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) o.only.push_back(list.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (!arg.empty() && arg[0] != '-' && o.out.empty()) {
      o.out = arg;
    } else {
      return false;
    }
  }
  return !o.out.empty() && o.scale > 0;
}

// Names must match exactly, including case; an empty --only list lets every picture through.
bool Wanted(const Options& o, int picture) {
  if (o.only.empty()) return true;
  return std::find(o.only.begin(), o.only.end(), kPictureNames[picture]) != o.only.end();
}

struct Cell {
  int picture, frame, x, y;
};

// A surface with a software renderer on it, and the PNG it becomes.
struct Sheet {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // If either step fails, renderer stays null, so callers need to test only that before drawing.
  Sheet(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  // The renderer draws into the surface, so it goes first. Painters declared after a Sheet are
  // destroyed before it, while their renderer still exists.
  ~Sheet() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  bool Save(const std::string& path) const {
    std::string error;
    if (SavePng(surface, path, error)) return true;
    std::cerr << "velmora-sheet: cannot write " << path << ": " << error << "\n";
    return false;
  }
};

void ReportClipped(const SdlPainter& painter) {
  for (const auto& [picture, frame] : painter.clipped())
    std::cout << "clipped: " << kPictureNames[picture] << " frame " << frame << "\n";
}

// Works in two passes: the first places every wanted frame in rows, since the sheet's height is
// known only once the last row is placed, and the second draws the cells.
int ContactSheet(const Options& o) {
  constexpr int kGap = 10;
  constexpr int kCaption = 16;
  const int sheetWidth = std::max(1000, static_cast<int>(960 * o.scale) + 2 * kGap);
  std::vector<Cell> cells;
  int x = kGap, y = kGap, rowHeight = 0;
  for (int picture = 0; picture < kPictureCount; ++picture) {
    if (!Wanted(o, picture)) continue;
    const PictureInfo& info = Pic(static_cast<PictureId>(picture));
    const int w = static_cast<int>(std::ceil(info.width * o.scale));
    const int h = static_cast<int>(std::ceil(info.height * o.scale)) + kCaption;
    for (int frame = 0; frame < info.frames; ++frame) {
      if (frame < o.firstFrame || frame > o.lastFrame) continue;
      // A 200 pixel wide picture on a 1000 pixel sheet starts at 10, 220, 430 and 640; at 850 it
      // would need 1060, so it opens a new row. The x > kGap test keeps a picture wider than the
      // sheet from leaving an empty row above itself.
      if (x + w + kGap > sheetWidth && x > kGap) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      cells.push_back({picture, frame, x, y});
      // Narrow pictures still take 118 pixels, leaving room for the caption below: one 40 wide
      // moves x on by 128.
      x += std::max(w, 118) + kGap;
      rowHeight = std::max(rowHeight, h);
    }
  }
  // Reached when --only and --frames together leave no frame to draw.
  if (cells.empty()) {
    std::cerr << "velmora-sheet: no picture by that name\n";
    return 1;
  }
  Sheet sheet(sheetWidth, y + rowHeight + kGap);
  if (sheet.renderer == nullptr) {
    std::cerr << "velmora-sheet: " << SDL_GetError() << "\n";
    return 1;
  }
  // A quiet checkerboard behind the pictures, so that see-through parts show as such.
  SDL_SetRenderDrawColor(sheet.renderer, 44, 44, 48, 255);
  SDL_RenderClear(sheet.renderer);
  SDL_SetRenderDrawColor(sheet.renderer, 56, 56, 62, 255);
  // Odd rows start 16 pixels in, and the step of 32 skips every other square, which keeps the
  // cleared colour.
  for (int cy = 0; cy < sheet.surface->h; cy += 16)
    for (int cx = (cy / 16) % 2 * 16; cx < sheet.surface->w; cx += 32) {
      const SDL_Rect square{cx, cy, 16, 16};
      SDL_RenderFillRect(sheet.renderer, &square);
    }

  // Two painters share the renderer so that only the pictures get the scaled view; captions are
  // placed in plain sheet pixels and keep their size at any --scale.
  SdlPainter art(sheet.renderer, Game::Art());
  SdlPainter captions(sheet.renderer, Game::Art());
  if (!art.error().empty()) {
    std::cerr << "velmora-sheet: " << art.error() << "\n";
    return 1;
  }
  art.SetView(o.scale, 0, 0);
  for (const Cell& cell : cells) {
    const PictureInfo& info = Pic(static_cast<PictureId>(cell.picture));
    // Cell positions are sheet pixels, so they are divided by the scale that the view applies
    // again: at scale 2, x 220 is passed as 110.
    art.Picture(cell.picture, cell.frame, cell.x / o.scale, cell.y / o.scale);
    const std::string caption =
        std::string(kPictureNames[cell.picture]) + " " + std::to_string(cell.frame);
    captions.Text(7, 0xB0B0B0, cell.x + std::max(info.width * o.scale, 118.0) / 2,
                  cell.y + info.height * o.scale + 2, caption);
  }
  // Has to follow the drawing, as it lists what the painter noted on the way. Clipped pictures are
  // only reported; they don't change the exit code.
  ReportClipped(art);
  return sheet.Save(o.out) ? 0 : 1;
}

int TableShot(const Options& o) {
  std::ifstream script(o.table);
  if (!script) {
    std::cerr << "velmora-sheet: cannot read " << o.table << "\n";
    return 1;
  }
  // Swallows what the script prints, leaving standard output to the timing and the clipped list;
  // script errors still reach standard error.
  std::ostringstream ignored;
  DriveSession session(ignored, std::cerr);
  if (session.RunScript(script) != 0) return 1;
  if (session.game() == nullptr) {
    std::cerr << "velmora-sheet: the script never ran start\n";
    return 1;
  }
  Sheet sheet(static_cast<int>(std::lround(960 * o.scale)),
              static_cast<int>(std::lround(640 * o.scale)));
  if (sheet.renderer == nullptr) {
    std::cerr << "velmora-sheet: " << SDL_GetError() << "\n";
    return 1;
  }
  SdlPainter painter(sheet.renderer, Game::Art());
  if (!painter.error().empty()) {
    std::cerr << "velmora-sheet: " << painter.error() << "\n";
    return 1;
  }
  painter.SetView(o.scale, 0, 0);
  Engine& engine = session.game()->engine;
  using Clock = std::chrono::steady_clock;
  // The first draw is timed apart because it also paints the pictures, which would distort the
  // average of the repeated draws that follow. The saved sheet holds the last of them.
  const auto first = Clock::now();
  engine.DrawWith(painter);
  const auto warm = Clock::now();
  for (int i = 0; i < o.repeat; ++i) engine.DrawWith(painter);
  const auto done = Clock::now();
  const double firstMs = std::chrono::duration<double, std::milli>(warm - first).count();
  const double eachMs = std::chrono::duration<double, std::milli>(done - warm).count() / o.repeat;
  std::printf("first frame (painting the pictures) %.2f ms; then %.3f ms a frame over %d\n",
              firstMs, eachMs, o.repeat);
  ReportClipped(painter);
  return sheet.Save(o.out) ? 0 : 1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  velmora::Options options;
  if (!velmora::Parse(argc, argv, options)) {
    std::cerr << "usage: velmora-sheet [--scale S] [--only NAME,...] [--frames A-B] OUT.png\n"
                 "       velmora-sheet --table SCRIPT [--scale S] [--repeat N] OUT.png\n";
    return 2;
  }
  // Both modes have destroyed their sheet and painters by the time they return, so SDL_Quit comes
  // after the last use of SDL.
  const int result =
      options.table.empty() ? velmora::ContactSheet(options) : velmora::TableShot(options);
  SDL_Quit();
  return result;
}
