// The desktop painter puts each picture on the output exactly as its canvas painted it, however
// it splits the picture up to copy it fast, and keeps lettering and loose shapes on the view.
#include "hosts/desktop/desktop_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "art/fonts.h"
#include "art/pictures.h"
#include "game.h"
#include "platform/draw_list.h"

namespace velmora {
namespace {

// A software renderer on a surface, cleared to one colour.
class Output {
 public:
  Output(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~Output() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const { return renderer_; }
  void Clear(Uint8 r, Uint8 g, Uint8 b) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
  }
  void Set(int x, int y, std::uint32_t argb) {
    static_cast<std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] = argb;
  }
  std::uint32_t At(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }
  // Whether any pixel outside `places` differs from `before` (an output of the same size).
  bool ChangedOutside(const Output& before, const std::vector<SDL_Rect>& places) const {
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        if (At(x, y) == before.At(x, y)) continue;
        const SDL_Point at{x, y};
        if (std::none_of(places.begin(), places.end(),
                         [&](const SDL_Rect& place) { return SDL_PointInRect(&at, &place); }))
          return true;
      }
    return false;
  }
  void CopyFrom(const Output& other) {
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) Set(x, y, other.At(x, y));
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

struct Shown {
  PictureId picture;
  int frame;
  double x, y;  // game pixels
};

int Channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

TEST(SdlPainter, PicturesLandAsTheirCanvasPaintedThem) {
  // An opaque picture, a see-through veil, and pictures with soft edges and lettering.
  const Shown cases[] = {{sTableFelt, 0, 0, 0},       {sAdTransparent, 0, 0, 0},
                         {sCard, 38, 13, 7},          {sWinRed, 4, 101, 40},
                         {sDenomination1, 1, 3, 300}, {sTimes12, 3, 700, 500}};
  constexpr Uint8 kR = 40, kG = 90, kB = 160;
  for (const double scale : {1.0, 1.5}) {
    Output output(static_cast<int>(960 * scale), static_cast<int>(640 * scale));
    ASSERT_NE(output.renderer(), nullptr) << SDL_GetError();
    SdlPainter painter(output.renderer(), Game::Art());
    ASSERT_EQ(painter.error(), "");
    painter.SetView(scale, 0, 0);
    for (const Shown& shown : cases) {
      SCOPED_TRACE("picture " + std::to_string(shown.picture) + " at scale " +
                   std::to_string(scale));
      output.Clear(kR, kG, kB);
      painter.Picture(shown.picture, shown.frame, shown.x, shown.y);
      Canvas canvas;
      painter.PaintOffscreen(shown.picture, shown.frame, canvas);
      const int left = static_cast<int>(std::lround(shown.x * scale));
      const int top = static_cast<int>(std::lround(shown.y * scale));
      int worst = 0;
      for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
          const Premultiplied& p = canvas.At(x, y);
          const std::uint32_t got = output.At(left + x, top + y);
          const double want[3] = {p.r * 255 + kR * (1 - p.a), p.g * 255 + kG * (1 - p.a),
                                  p.b * 255 + kB * (1 - p.a)};
          const int shifts[3] = {16, 8, 0};
          for (int c = 0; c < 3; ++c)
            worst = std::max(
                worst, static_cast<int>(std::lround(std::fabs(Channel(got, shifts[c]) - want[c]))));
        }
      EXPECT_LE(worst, 3);
    }
  }
}

TEST(SdlPainter, PlacesTheScreenWhereTheViewSaysAndPaintsTheRoomAroundIt) {
  // A 960 x 640 screen shown at half size in the middle of a 600 x 400 output: what the game
  // paints beyond the screen's edges (the view's side strips) reaches the output's edges.
  Output output(600, 400);
  ASSERT_NE(output.renderer(), nullptr) << SDL_GetError();
  SdlPainter painter(output.renderer(), Game::Art());
  painter.SetView(0.5, 60, 40);
  output.Clear(0, 0, 0);
  painter.BeginFrame();
  painter.FillRoundRect(-120, -80, 60, 40, 0, kWhite);
  painter.FillRoundRect(0, 0, 20, 20, 0, kWhite);
  painter.EndFrame();
  EXPECT_EQ(output.At(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(output.At(29, 19) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(output.At(31, 21) & 0xFFFFFF, 0u);
  EXPECT_EQ(output.At(60, 40) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(output.At(69, 49) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(output.At(59, 40) & 0xFFFFFF, 0u);
  EXPECT_EQ(output.At(71, 51) & 0xFFFFFF, 0u);
}

// A table-like frame: the felt, cards, a button, lettering and a badge; `step` moves what
// animates between two frames of play.
struct TableFrame {
  int card = 38;
  int badge = 4;
  double button_x = 400;
  const char* prompt = "PRESS DEAL";
  Colour button = 0xFF2040C0;
  // A card's mark drawn over it: a frame with more primitives than the last.
  bool held = false;
  void DrawInto(DrawList& list) const {
    list.BeginFrame();
    list.Picture(sTableFelt, 0, 0, 0);
    list.Picture(sCard, card, 13, 7);
    if (held) {
      list.FillRoundRect(40, 150, 120, 30, 6, 0xFF10A0F0, 0.85);
      list.Text(kFontPrompt, kWhite, 100, 152, "HELD");
    }
    list.Picture(sCard, 12, 213, 7);
    list.FillRoundRect(button_x, 520, 140, 60, 12, button);
    list.StrokeRoundRect(button_x, 520, 140, 60, 12, 3, kWhite);
    list.Text(kFontPrompt, kWhite, 480, 470, prompt);
    list.FittedText(kFontReadout, kWhite, 800, 600, "CREDIT 1,000", 200);
    list.Picture(sWinRed, badge, 101, 300);
    list.EndFrame();
  }
};

// Where only a few places change, the desktop paints only those again: the output must be, to
// the pixel, what painting the new frame whole gives; a pixel far from every change shows that
// the rest was left alone.
TEST(SdlPainter, APaintedChangeLeavesTheOutputAsAWholePainting) {
  const struct {
    const char* what;
    TableFrame from, to;
  } cases[] = {
      {"a badge's next picture", {}, {.badge = 5}},
      {"a card turned", {}, {.card = 39}},
      {"the button's colour", {}, {.button = 0xFF3060E0}},
      {"the prompt's text", {}, {.prompt = "PRESS DRAW"}},
      {"the button moved", {}, {.button_x = 430}},
      {"several at once", {}, {.card = 40, .badge = 6, .prompt = "GOOD LUCK"}},
      {"a mark drawn more", {}, {.held = true}},
      {"a mark drawn no more, and a badge", {.held = true}, {.badge = 7}},
  };
  for (const double scale : {1.0, 1.25}) {
    const int width = static_cast<int>(1000 * scale), height = static_cast<int>(680 * scale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
      DrawList from, to;
      c.from.DrawInto(from);
      c.to.DrawInto(to);
      Output patched(width, height), whole(width, height);
      ASSERT_NE(patched.renderer(), nullptr) << SDL_GetError();
      ASSERT_NE(whole.renderer(), nullptr) << SDL_GetError();
      SdlPainter patcher(patched.renderer(), Game::Art());
      SdlPainter painter(whole.renderer(), Game::Art());
      for (SdlPainter* p : {&patcher, &painter}) p->SetView(scale, 20 * scale, 20 * scale);
      patcher.PaintChange(nullptr, from);
      EXPECT_TRUE(patcher.PresentsWhole());
      patcher.Present();
      // Far from every change: the right-hand bar beside the screen.
      patched.Set(width - 2, 3, 0xFF123456);
      Output before(width, height);
      before.CopyFrom(patched);
      patcher.PaintChange(&from, to);
      painter.PaintChange(nullptr, to);
      EXPECT_EQ(patched.At(width - 2, 3), 0xFF123456u) << "the whole output was painted";
      // Only the changed places go to the window, and every pixel painted anew is among them.
      EXPECT_FALSE(patcher.PresentsWhole());
      EXPECT_FALSE(patcher.PresentedPlaces().empty());
      EXPECT_FALSE(patched.ChangedOutside(before, patcher.PresentedPlaces()));
      int differing = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if (!(x == width - 2 && y == 3) && patched.At(x, y) != whole.At(x, y)) ++differing;
      EXPECT_EQ(differing, 0);
    }
  }
}

}  // namespace
}  // namespace velmora
