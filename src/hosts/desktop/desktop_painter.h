// The desktop's painter: draws the game on an SDL renderer. Each picture frame is painted once
// from the game's own art into a canvas at the output's scale and kept as a texture; texts and
// loose shapes are kept as textures too, so a frame of play is a list of texture copies.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hosts/desktop/desktop_canvas.h"
#include "hosts/desktop/desktop_fonts.h"
#include "platform/draw_list.h"
#include "platform/game_art.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class SdlPainter : public Painter {
 public:
  // The renderer stays the caller's; the painter frees its textures before it goes.
  SdlPainter(SDL_Renderer* renderer, const GameArt& art);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Empty when the fonts were found and opened; else a message for the player.
  const std::string& error() const { return fonts_.error(); }

  // Where the 960 x 640 game screen lands on the renderer's output: output pixels per game
  // pixel and the output position of the screen's top-left corner (whole pixels keep the
  // copies crisp). A new scale paints every picture afresh at that scale when next shown.
  void SetView(double scale, double left, double top, double textScale = 1);
  double scale() const { return scale_; }

  // The offscreen target of the picture cache: paints one frame of a picture into `canvas`,
  // sized to the picture at the view's scale.
  void PaintOffscreen(int picture, int frame, Canvas& canvas);
  // Paints and keeps a picture frame now, so that play never waits for it.
  void Prepare(int picture, int frame);

  // Picture frames whose shapes or lettering ran past their edges when they were painted.
  const std::vector<std::pair<int, int>>& clipped() const { return clipped_; }

  // On a renderer that keeps its output from one present to the next (a software one), only
  // the places where the frame changed are painted again, clipped to them; the output ends
  // as a whole painting of the frame leaves it. Elsewhere, and after anything else painted
  // over the output, the frame is painted whole.
  void PaintChange(const DrawList* before, const DrawList& after) override;
  // Shows on the window what was painted since the last present. When all of it was changed
  // places painted into a kept output, only they are sent to the window: the rest of it
  // already shows what the output holds.
  void Present();
  // What the next Present sends: the whole output, or only these places on it.
  bool PresentsWhole() const { return unshownWhole_; }
  const std::vector<SDL_Rect>& PresentedPlaces() const { return unshown_; }

  // A frame starts on a black output, the bars beside the game screen included.
  void BeginFrame() override;
  void BeginOverlay() override;
  void EndFrame() override;
  void FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                     double alpha = 1) override;
  void StrokeRoundRect(double x, double y, double w, double h, double radius, double width,
                       Colour c, double alpha = 1) override;
  void FillCircle(double cx, double cy, double r, Colour c, double alpha = 1) override;
  void FillPolygon(const Point* points, int count, Colour c, double alpha = 1) override;
  void VerticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) override;
  void Text(int font, Colour c, double x, double y, std::string_view text) override;
  void FittedText(int font, Colour c, double x, double y, std::string_view text,
                  double width) override;
  void Picture(int picture, int frame, double x, double y) override;

 private:
  // A part of a kept picture and how it goes onto the output: wholly see-through parts are
  // skipped, parts of one flat colour are filled, opaque parts copied without blending; only
  // the rest is blended, which is what costs most on a software renderer.
  struct Piece {
    enum Kind { kBlend, kCopy, kFlat } kind;
    SDL_Rect area;  // in the texture's pixels
    SDL_Color flat;
    // A see-through flat part: a texture without alpha of its own, laid on with one opacity,
    // which software renderers blend several times faster than per-pixel alpha.
    SDL_Texture* veil = nullptr;
  };

  struct Kept {
    SDL_Texture* texture = nullptr;
    std::vector<Piece> pieces;  // none: the whole texture is blended
    int left = 0;  // output pixels from the drawn position to the texture's top-left corner
    int top = 0;
    int width = 0;
    int height = 0;
    std::int64_t used = 0;
  };

  // A shape in canvas pixels: contours and their ends, filled with one colour.
  struct Shape {
    std::vector<Vec> points;
    std::vector<int> ends;
  };
  Shape RoundRectShape(double x, double y, double w, double h, double radius) const;
  void FillShape(const Shape& shape, Colour c, double alpha, std::string key);
  void Gradient(double x, double y, double w, double h, Colour top, Colour bottom);

  SDL_Texture* Upload(const Canvas& canvas);
  // A painted canvas kept as a texture whose top-left corner is at (left, top) on the output.
  Kept Keep(const Canvas& canvas, double left, double top);
  std::vector<Piece> Pieces(const std::vector<std::uint32_t>& argb, int width, int height);
  static void Free(Kept& kept);
  void Copy(const Kept& kept, double x, double y);
  // The kept texture of a text run, made when first asked for.
  Kept& KeptText(int font, Colour c, std::string_view text);
  void Forget();
  void NoteClipped();

  SDL_Renderer* renderer_;
  const GameArt& art_;
  // Whether the renderer's output survives a present, and whether it holds, untouched since,
  // the frame painted last through PaintChange.
  bool keepsOutput_ = false;
  bool holdsLast_ = false;
  bool patching_ = false;
  std::vector<Box> areas_;
  // What was painted since the last present: the whole output, or only these places.
  bool unshownWhole_ = true;
  std::vector<SDL_Rect> unshown_;
  std::vector<Box> one_;
  SdlFonts fonts_;
  double scale_ = 1;
  double textScale_ = 1;
  double left_ = 0;
  double top_ = 0;

  // While a picture is being painted, its canvas; shapes and texts go there, not on screen.
  Canvas* canvas_ = nullptr;
  int paintingPicture_ = 0;
  int paintingFrame_ = 0;
  bool paintingClipped_ = false;

  std::vector<std::vector<Kept>> pictures_;
  std::unordered_map<std::string, Kept> texts_;
  std::unordered_map<std::string, Kept> shapes_;
  std::vector<std::pair<int, int>> clipped_;
  std::vector<std::uint32_t> upload_;
  std::int64_t frame_ = 0;
};

}  // namespace velmora
