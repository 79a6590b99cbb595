// CanvasPainter: the Painter on the page's canvas. Each picture frame is painted once from
// the game's own art into an offscreen canvas at the screen's device-pixel scale and copied
// from then on; shapes and texts drawn loose go straight onto the canvas.
#pragma once

#include <vector>

#include "platform/draw_list.h"
#include "platform/game_art.h"
#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

class CanvasPainter : public Painter {
 public:
  explicit CanvasPainter(const GameArt& art);

  // Device pixels per game pixel, the device pixel where the screen's top-left corner stands
  // and the whole canvas in game-screen pixels (the view paints the room around the screen
  // too). A new scale paints every picture afresh when it is next shown, so that the pictures
  // stay sharp at any size and pixel density.
  void SetView(double scale, double left, double top, const Box& canvas, double textScale = 1);
  double scale() const { return scale_; }

  // Paints and keeps a picture frame now, without drawing it, so that play never waits for
  // it; false when it was kept already.
  bool Prepare(int picture, int frame);
  // Makes the canvas a picture frame not yet kept will be painted into, and no more; false
  // when it is kept already. A large canvas's first pixels take as long as painting most
  // pictures: the two steps apart each fit between frames.
  bool MakeCanvas(int picture, int frame);

  // Only the places that changed are painted again, each under a clip of its own, when
  // together they are a small part of the screen.
  void PaintChange(const DrawList* before, const DrawList& after) override;
  void BeginFrame() override;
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
  void Paint(int picture, int frame);
  bool IsFrame(int picture, int frame) const;
  // A frame of a picture that can be painted now and is not kept yet.
  bool ToPaint(int picture, int frame) const;

  const GameArt& art_;
  double scale_ = 1;
  double textScale_ = 1;
  Box canvas_{0, 0, kScreenWidth, kScreenHeight};
  std::vector<Box> areas_;
  std::vector<double> clip_;
  // The one place being painted, in the shape ReplayOver takes.
  std::vector<Box> place_ = std::vector<Box>(1);
  // While a picture is being painted offscreen, the pictures it is made of are painted into
  // it too, not kept on their own.
  bool painting_ = false;
};

}  // namespace velmora
