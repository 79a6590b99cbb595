#include "hosts/web/web_painter.h"

#include <algorithm>

#include "hosts/web/web_browser.h"
#include "platform/game_art.h"

namespace velmora {

namespace {

// Frames of one picture are kept under picture × this + frame.
constexpr int kFrameSlots = 64;
// How far past its place in the game a picture's copy may reach, in device pixels.
constexpr double kPictureRounding = 2;
static_assert(sizeof(Point) == 2 * sizeof(double), "points are handed over as x, y pairs");

}  // namespace

namespace {

void SetFonts(const GameArt& art, double textScale) {
  for (int font = 0; font < art.fontCount; ++font) {
    const FontData details = art.font(font);
    velmora_set_font(font, details.pixels * textScale, details.bold ? 1 : 0);
  }
}

}  // namespace

CanvasPainter::CanvasPainter(const GameArt& art) : art_(art) {
  SetFonts(art_, textScale_);
  velmora_set_view(scale_, 0, 0);
}

void CanvasPainter::SetView(double scale, double left, double top, const Box& canvas,
                            double textScale) {
  if (!(scale > 0)) return;
  if (textScale != textScale_) {
    textScale_ = textScale;
    SetFonts(art_, textScale);
  }
  scale_ = scale;
  canvas_ = canvas;
  velmora_set_view(scale, left, top);
}

void CanvasPainter::Paint(int picture, int frame) {
  const PictureInfo& info = art_.picture(picture);
  velmora_begin_picture(picture * kFrameSlots + frame, DevicePixels(info.width, scale_),
                        DevicePixels(info.height, scale_));
  painting_ = true;
  art_.paint(*this, picture, frame, 0, 0);
  painting_ = false;
  velmora_end_picture();
}

bool CanvasPainter::IsFrame(int picture, int frame) const {
  return art_.IsPicture(picture) && frame >= 0 && frame < art_.picture(picture).frames &&
         frame < kFrameSlots;
}

bool CanvasPainter::ToPaint(int picture, int frame) const {
  return IsFrame(picture, frame) && !painting_ &&
         velmora_has_picture(picture * kFrameSlots + frame) == 0;
}

bool CanvasPainter::Prepare(int picture, int frame) {
  if (!ToPaint(picture, frame)) return false;
  Paint(picture, frame);
  return true;
}

bool CanvasPainter::MakeCanvas(int picture, int frame) {
  if (!ToPaint(picture, frame)) return false;
  const PictureInfo& info = art_.picture(picture);
  velmora_make_canvas(DevicePixels(info.width, scale_), DevicePixels(info.height, scale_));
  return true;
}

void CanvasPainter::PaintChange(const DrawList* before, const DrawList& after) {
  // Past this share of the screen, one whole painting costs less.
  constexpr double kMostShare = 0.4;
  if (before == nullptr || painting_ || !after.ChangedAreas(*before, art_, areas_)) {
    after.ReplayInto(*this);
    return;
  }
  // A picture is copied onto whole device pixels, its corner rounded and its size a whole
  // number of them: its last row or column may stand a device pixel and a half past where the
  // game places it, beyond the game pixel a primitive's place spares at a low density.
  const double rounding = kPictureRounding / scale_;
  for (Box& area : areas_)
    area = {area.left - rounding, area.top - rounding, area.right + rounding,
            area.bottom + rounding};
  after.WholeShapesIn(areas_, art_, (kPictureRounding + 1) / scale_);
  // A text's place runs the whole width of the row: only the part on the canvas counts.
  std::erase_if(areas_, [this](Box& area) {
    area = {std::max(area.left, canvas_.left), std::max(area.top, canvas_.top),
            std::min(area.right, canvas_.right), std::min(area.bottom, canvas_.bottom)};
    return area.Empty();
  });
  double covered = 0;
  clip_.clear();
  for (const Box& area : areas_) {
    covered += (area.right - area.left) * (area.bottom - area.top);
    clip_.insert(clip_.end(), {area.left, area.top, area.right, area.bottom});
  }
  if (covered > kMostShare * (canvas_.right - canvas_.left) * (canvas_.bottom - canvas_.top)) {
    after.ReplayInto(*this);
    return;
  }
  if (areas_.empty()) return;
  const int places = velmora_patch_plan(clip_.data(), static_cast<int>(areas_.size()));
  for (int place = 0; place < places; ++place) {
    double ltrb[4];
    velmora_patch_begin(place, ltrb);
    // Every primitive whose copy may reach the place, its pictures' rounding with it.
    place_[0] = {ltrb[0] - rounding, ltrb[1] - rounding, ltrb[2] + rounding, ltrb[3] + rounding};
    BeginFrame();
    after.ReplayOver(*this, place_, art_);
    velmora_patch_end();
  }
}

void CanvasPainter::BeginFrame() {
  velmora_begin_frame();
}

void CanvasPainter::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                                  double alpha) {
  if (w <= 0 || h <= 0 || alpha <= 0) return;
  velmora_fill_round_rect(x, y, w, h, radius, c, alpha);
}

void CanvasPainter::StrokeRoundRect(double x, double y, double w, double h, double radius,
                                    double width, Colour c, double alpha) {
  if (w <= 0 || h <= 0 || width <= 0 || alpha <= 0) return;
  velmora_stroke_round_rect(x, y, w, h, radius, width, c, alpha);
}

void CanvasPainter::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  if (r <= 0 || alpha <= 0) return;
  velmora_fill_circle(cx, cy, r, c, alpha);
}

void CanvasPainter::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  if (count < 3 || alpha <= 0) return;
  velmora_fill_polygon(&points[0].x, count, c, alpha);
}

void CanvasPainter::VerticalGradient(double x, double y, double w, double h, Colour top,
                                     Colour bottom) {
  if (w <= 0 || h <= 0) return;
  velmora_vertical_gradient(x, y, w, h, top, bottom);
}

void CanvasPainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  if (text.empty() || !art_.IsFont(font)) return;
  velmora_text(font, c, x, y, text.data(), static_cast<int>(text.size()), 0);
}

void CanvasPainter::FittedText(int font, Colour c, double x, double y, std::string_view text,
                               double width) {
  if (text.empty() || !art_.IsFont(font)) return;
  velmora_text(font, c, x, y, text.data(), static_cast<int>(text.size()), width);
}

void CanvasPainter::Picture(int picture, int frame, double x, double y) {
  if (!IsFrame(picture, frame)) return;
  if (painting_) {
    art_.paint(*this, picture, frame, x, y);
    return;
  }
  const int key = picture * kFrameSlots + frame;
  if (velmora_draw_picture(key, x, y) != 0) return;
  Paint(picture, frame);
  velmora_draw_picture(key, x, y);
}

}  // namespace velmora
