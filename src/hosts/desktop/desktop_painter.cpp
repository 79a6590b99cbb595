/*
 * Turns the game's drawing calls into pixels in memory and puts them on an SDL renderer as cached
 * textures. Each shape or text call has two paths: while canvas_ is set it draws straight into
 * that canvas, otherwise it finds or makes a texture and copies it to the output. Picture frames
 * are also cut into parts by how much blending they need. Cache keys leave out the view, so
 * SetView has to drop whatever it makes stale. PaintChange, BeginOverlay and Present share
 * holdsLast_, patching_ and the unshown places to decide how little can be painted and sent to the
 * window.
 */
#include "hosts/desktop/desktop_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/game_art.h"

namespace velmora {

namespace {

// Where the capitals of the game's face sit below a text's top, in em (as in the fonts' own
// placement of text).
constexpr double kCapsMiddleBelowTop = 0.93 - 0.73 / 2;

// Texts and loose shapes not drawn for this many frames may go once there are many of them:
// a counting read-out makes a new text every frame.
constexpr std::size_t kKeepAtMost = 400;
constexpr std::int64_t kUnusedFrames = 120;

// A cache key made of the raw bytes of the values that decide how a thing looks.
template <class... Values>
std::string KeyOf(char kind, const Values&... values) {
  // The kind letter keeps two kinds of shape with equal values apart. Bytes are compared, not
  // values, so a type passed here must have no padding, and a pointer would key on its address.
  std::string key(1, kind);
  (key.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
  return key;
}

SDL_Color ColorOf(Colour c) {
  // Red sits in the lowest byte: 0x0000FF gives r 255 with g and b 0.
  return {static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
          static_cast<Uint8>((c >> 16) & 0xFF), 255};
}

// A text run as straight-alpha ARGB8888, or nullptr.
SDL_Surface* RenderText(TTF_Font* font, Colour c, std::string_view text) {
  if (font == nullptr || text.empty()) return nullptr;
  // A string_view need not end in a null, which SDL_ttf relies on, hence the copy.
  const std::string owned(text);
  SDL_Surface* run = TTF_RenderUTF8_Blended(font, owned.c_str(), ColorOf(c));
  // The caller owns the surface it gets. Text reads the pixels as 32-bit words, so other formats
  // are converted first.
  if (run == nullptr || run->format->format == SDL_PIXELFORMAT_ARGB8888) return run;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(run);
  return converted;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const GameArt& art)
    : renderer_(renderer), art_(art), fonts_(art) {
  SDL_RendererInfo info;
  // When the renderer's details can't be had, this stays false and each frame is painted whole.
  keepsOutput_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // One empty slot per frame. Prepare and Picture check frame numbers against these sizes, which
  // don't change afterwards.
  pictures_.resize(art.pictureCount);
  for (int id = 0; id < art.pictureCount; ++id) pictures_[id].resize(art.picture(id).frames);
}

SdlPainter::~SdlPainter() {
  Forget();
}

void SdlPainter::Free(Kept& kept) {
  if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
  for (const Piece& piece : kept.pieces)
    if (piece.veil != nullptr) SDL_DestroyTexture(piece.veil);
  // Back to a null texture, which is what makes Prepare paint the frame again.
  kept = Kept{};
}

void SdlPainter::Forget() {
  for (auto& frames : pictures_)
    for (Kept& kept : frames) Free(kept);
  // Texts and shapes have no pieces, so there are no veils to free here.
  for (auto* cache : {&texts_, &shapes_})
    for (auto& [key, kept] : *cache)
      if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
  texts_.clear();
  shapes_.clear();
}

void SdlPainter::SetView(double scale, double left, double top, double textScale) {
  if (scale <= 0) return;
  if (scale != scale_ || textScale != textScale_) {
    // Pictures, texts and shapes are all pixels made for the old scale, and pictures hold
    // lettering too, so a new text scale alone empties everything.
    Forget();
    scale_ = scale;
    textScale_ = textScale;
    fonts_.SetScale(scale * textScale);
  } else if (left != left_ || top != top_) {
    // Loose shapes are kept at their place on the output.
    for (auto& [key, kept] : shapes_)
      if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
    // Their keys hold game coordinates only, so after a move a hit would copy the shape to its old
    // place. Pictures and texts get their place at each copy and can stay.
    shapes_.clear();
  }
  left_ = left;
  top_ = top;
  // What the output holds was painted through the old view, so the next frame can't be patched
  // onto it.
  holdsLast_ = false;
  unshownWhole_ = true;
}

void SdlPainter::PaintChange(const DrawList* before, const DrawList& after) {
  // Past this many places, or this share of the output, one whole painting costs less.
  constexpr std::size_t kMostAreas = 6;
  constexpr double kMostShare = 0.4;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Patching needs an output that still shows `before`; a false answer from ChangedAreas or too
  // many areas also leads to a whole painting.
  const bool patch = keepsOutput_ && holdsLast_ && before != nullptr && width > 0 && height > 0 &&
                     after.ChangedAreas(*before, art_, areas_) && areas_.size() <= kMostAreas;
  // Runs parallel to areas_: clips[i] belongs to areas_[i].
  std::vector<SDL_Rect> clips;
  double covered = 0;
  if (patch) {
    for (const Box& area : areas_) {
      // Whole output pixels around the place, within the output (a text's place runs the
      // whole row, far past it).
      const auto within = [](double at, int most) {
        // Clamped while still a double, because converting one beyond the range of int is
        // undefined.
        return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(most)));
      };
      // Edges go outwards so that partly covered pixels are included: with left_ 10 and scale_
      // 1.5, an area from 3 to 5 covers 14.5 to 17.5 and gives pixels 14 up to 18, a width of 4.
      const int x0 = within(std::floor(left_ + area.left * scale_), width);
      const int y0 = within(std::floor(top_ + area.top * scale_), height);
      const int x1 = within(std::ceil(left_ + area.right * scale_), width);
      const int y1 = within(std::ceil(top_ + area.bottom * scale_), height);
      if (x1 <= x0 || y1 <= y0) {
        // An empty clip holds the place so that the indices still match; the painting loop skips
        // it by its zero width.
        clips.push_back({0, 0, 0, 0});
        continue;
      }
      clips.push_back({x0, y0, x1 - x0, y1 - y0});
      // Overlapping places are counted twice, so the sum may overstate the work but not understate
      // it.
      covered += static_cast<double>(x1 - x0) * (y1 - y0);
    }
  }
  if (!patch || covered > kMostShare * width * height) {
    after.ReplayInto(*this);
    // Set after the replay, since a BeginFrame or BeginOverlay during it clears the flag.
    holdsLast_ = true;
    return;
  }
  // Keeps BeginOverlay from marking the whole output as unshown while only places are painted.
  patching_ = true;
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    if (clips[i].w == 0) continue;
    // Each place on its own: a primitive is painted again only where it may have painted, so
    // the output there is what the whole frame paints, and nothing outside it is touched.
    SDL_RenderSetClipRect(renderer_, &clips[i]);
    unshown_.push_back(clips[i]);
    // The place goes back to the black a whole frame starts from; otherwise see-through shapes
    // would blend onto their own earlier pixels and grow denser. A fill is used because
    // SDL_RenderClear ignores the clip.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clips[i]);
    // ReplayOver takes a list, so the single area goes into a vector kept for reuse.
    one_.assign(1, areas_[i]);
    after.ReplayOver(*this, one_, art_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  patching_ = false;
}

void SdlPainter::Present() {
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  // A renderer that draws to a plain surface has no window, and there is nothing to update by
  // rectangles.
  bool whole = unshownWhole_ || window == nullptr;
  if (!whole) {
    // SDL queues drawing commands; they must reach the surface before its rectangles are sent.
    // With no places waiting, nothing is sent at all.
    SDL_RenderFlush(renderer_);
    // The window's surface may have gone with a change of size; the renderer's whole present
    // then takes the new one.
    whole =
        !unshown_.empty() && SDL_UpdateWindowSurfaceRects(window, unshown_.data(),
                                                          static_cast<int>(unshown_.size())) != 0;
  }
  if (whole) SDL_RenderPresent(renderer_);
  // Cleared on both paths, so the next present starts with nothing owed.
  unshownWhole_ = false;
  unshown_.clear();
}

void SdlPainter::BeginFrame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  BeginOverlay();
}

void SdlPainter::BeginOverlay() {
  // The clock for the `used` stamps that EndFrame compares.
  ++frame_;
  // Painted over by something other than the frame kept, or about to be painted whole.
  if (!patching_) {
    holdsLast_ = false;
    unshownWhole_ = true;
  }
}

void SdlPainter::EndFrame() {
  for (auto* cache : {&texts_, &shapes_}) {
    if (cache->size() <= kKeepAtMost) continue;
    for (auto it = cache->begin(); it != cache->end();) {
      // At frame 500 an entry last used at 379 goes and one used at 380 stays. The numbers are
      // signed, so in the first frames the limit is merely negative and nothing is old enough.
      if (it->second.used < frame_ - kUnusedFrames) {
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = cache->erase(it);
      } else {
        ++it;
      }
    }
  }
}

void SdlPainter::NoteClipped() {
  // One entry per painting, however many shapes run over; PaintOffscreen resets the flag.
  if (paintingClipped_) return;
  paintingClipped_ = true;
  clipped_.emplace_back(paintingPicture_, paintingFrame_);
}

SDL_Texture* SdlPainter::Upload(const Canvas& canvas) {
  if (canvas.width() == 0 || canvas.height() == 0) return nullptr;
  // The pixels stay in upload_ after the return, and Prepare reads them there, so nothing may
  // upload in between.
  const bool opaque = canvas.ToArgb(upload_);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        canvas.width(), canvas.height());
  if (texture == nullptr) return nullptr;
  SDL_UpdateTexture(texture, nullptr, upload_.data(), canvas.width() * 4);
  // An opaque picture (the felt, the boards) is a plain copy, much cheaper than a blend.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

// Cuts a picture into tiles, classes each by its pixels, then joins equal neighbours along a row
// and equal runs down the rows. A 70 x 40 picture that needs blending all over has tiles 32, 32
// and 6 wide and 32 and 8 high; they join into one 70 x 40 piece.
std::vector<SdlPainter::Piece> SdlPainter::Pieces(const std::vector<std::uint32_t>& argb, int width,
                                                  int height) {
  constexpr int kTile = 32;
  enum Class { kEmpty, kBlend, kCopy, kFlat };
  struct Run {
    Class kind;
    std::uint32_t colour;
    SDL_Rect area;
  };
  std::vector<Run> done, open, row;
  for (int ty = 0; ty < height; ty += kTile) {
    const int th = std::min(kTile, height - ty);
    row.clear();
    for (int tx = 0; tx < width; tx += kTile) {
      const int tw = std::min(kTile, width - tx);
      const std::uint32_t first = argb[static_cast<std::size_t>(ty) * width + tx];
      bool clear = true, opaque = true, flat = true;
      for (int j = ty; j < ty + th; ++j)
        for (int i = tx; i < tx + tw; ++i) {
          const std::uint32_t p = argb[static_cast<std::size_t>(j) * width + i];
          clear = clear && (p >> 24) == 0;
          opaque = opaque && (p >> 24) == 0xFF;
          flat = flat && p == first;
        }
      // The order matters: a tile of zeros is also flat but should be skipped, and an opaque tile
      // of one colour is better filled than copied.
      const Class kind = clear ? kEmpty : flat ? kFlat : opaque ? kCopy : kBlend;
      // Zero for kinds other than flat, so that those join by kind alone.
      const std::uint32_t colour = kind == kFlat ? first : 0;
      if (!row.empty() && row.back().kind == kind && row.back().colour == colour)
        row.back().area.w += tw;
      else
        row.push_back({kind, colour, {tx, ty, tw, th}});
    }
    // A run just like one in the row above makes that one taller.
    std::vector<Run> next;
    // `open` holds the runs that reach down to the row above. Only a run with the same left edge
    // and width may grow, which keeps each one a rectangle.
    for (const Run& run : row) {
      auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) {
        return o.kind == run.kind && o.colour == run.colour && o.area.x == run.area.x &&
               o.area.w == run.area.w;
      });
      if (above != open.end()) {
        // Copied before the erase, which invalidates `above`.
        Run taller = *above;
        taller.area.h += run.area.h;
        open.erase(above);
        next.push_back(taller);
      } else {
        next.push_back(run);
      }
    }
    // Runs still in `open` found no match in this row and can't grow any more.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());

  std::vector<Piece> pieces;
  for (const Run& run : done) {
    if (run.kind == kEmpty) continue;
    // The colour is ARGB: 0x80FF0000 gives r 255 and a 128.
    const SDL_Color flat{static_cast<Uint8>(run.colour >> 16), static_cast<Uint8>(run.colour >> 8),
                         static_cast<Uint8>(run.colour), static_cast<Uint8>(run.colour >> 24)};
    const Piece::Kind kind = run.kind == kFlat   ? Piece::kFlat
                             : run.kind == kCopy ? Piece::kCopy
                                                 : Piece::kBlend;
    Piece piece{kind, run.area, flat};
    // Alpha is 1 to 254 here, as tiles with alpha 0 were classed empty. If the veil can't be made,
    // Copy falls back to a blended fill.
    if (kind == Piece::kFlat && flat.a < 255) {
      piece.veil = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                     run.area.w, run.area.h);
      if (piece.veil != nullptr) {
        const std::vector<std::uint32_t> solid(static_cast<std::size_t>(run.area.w) * run.area.h,
                                               run.colour | 0xFF000000u);
        SDL_UpdateTexture(piece.veil, nullptr, solid.data(), run.area.w * 4);
        SDL_SetTextureBlendMode(piece.veil, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(piece.veil, flat.a);
      }
    }
    // The veil is a bare pointer owned by the Kept that receives the pieces; Free destroys it.
    pieces.push_back(piece);
  }
  return pieces;
}

void SdlPainter::Copy(const Kept& kept, double x, double y) {
  if (kept.texture == nullptr) return;
  // Rounded once for the whole picture, so its pieces meet without gaps or overlaps.
  const int left = static_cast<int>(std::lround(x)) + kept.left;
  const int top = static_cast<int>(std::lround(y)) + kept.top;
  if (kept.pieces.empty()) {
    const SDL_Rect to{left, top, kept.width, kept.height};
    SDL_RenderCopy(renderer_, kept.texture, nullptr, &to);
    return;
  }
  for (const Piece& piece : kept.pieces) {
    const SDL_Rect to{left + piece.area.x, top + piece.area.y, piece.area.w, piece.area.h};
    if (piece.veil != nullptr) {
      SDL_RenderCopy(renderer_, piece.veil, nullptr, &to);
    } else if (piece.kind == Piece::kFlat) {
      SDL_SetRenderDrawBlendMode(renderer_,
                                 piece.flat.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, piece.flat.r, piece.flat.g, piece.flat.b, piece.flat.a);
      SDL_RenderFillRect(renderer_, &to);
    } else {
      // The blend mode belongs to the texture, which copied and blended pieces share, so it is set
      // for each of them.
      SDL_SetTextureBlendMode(
          kept.texture, piece.kind == Piece::kCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, kept.texture, &piece.area, &to);
    }
  }
}

void SdlPainter::PaintOffscreen(int picture, int frame, Canvas& canvas) {
  const PictureInfo& info = art_.picture(picture);
  canvas.Reset(DevicePixels(info.width, scale_), DevicePixels(info.height, scale_));
  Canvas* outer = canvas_;
  // From here until it is restored, the drawing methods paint into this canvas and leave out left_
  // and top_, so the art's 0, 0 is the canvas corner.
  canvas_ = &canvas;
  paintingPicture_ = picture;
  paintingFrame_ = frame;
  paintingClipped_ = false;
  art_.paint(*this, picture, frame, 0, 0);
  canvas_ = outer;
}

void SdlPainter::Prepare(int picture, int frame) {
  if (!art_.IsPicture(picture)) return;
  if (frame < 0 || frame >= static_cast<int>(pictures_[picture].size())) return;
  Kept& kept = pictures_[picture][frame];
  // A frame whose upload failed has no texture either, so it is tried again the next time it is
  // asked for.
  if (kept.texture != nullptr) return;
  Canvas canvas;
  PaintOffscreen(picture, frame, canvas);
  kept.texture = Upload(canvas);
  kept.width = canvas.width();
  kept.height = canvas.height();
  if (kept.texture != nullptr) kept.pieces = Pieces(upload_, kept.width, kept.height);
}

void SdlPainter::Picture(int picture, int frame, double x, double y) {
  if (!art_.IsPicture(picture)) return;
  if (frame < 0 || frame >= static_cast<int>(pictures_[picture].size())) return;
  if (canvas_ != nullptr) {
    // A picture used inside another is painted from its art into the outer canvas, not taken from
    // the cache. The cache slots are therefore left alone while Prepare holds a reference to one.
    art_.paint(*this, picture, frame, x, y);
    return;
  }
  Prepare(picture, frame);
  Copy(pictures_[picture][frame], left_ + x * scale_, top_ + y * scale_);
}

SdlPainter::Shape SdlPainter::RoundRectShape(double x, double y, double w, double h,
                                             double radius) const {
  const double ox = canvas_ != nullptr ? 0 : left_;
  const double oy = canvas_ != nullptr ? 0 : top_;
  Shape shape;
  AppendRoundRect(shape.points, ox + x * scale_, oy + y * scale_, w * scale_, h * scale_,
                  radius * scale_, 1);
  shape.ends.push_back(static_cast<int>(shape.points.size()));
  return shape;
}

// Takes points already in target pixels. The key must cover everything that shapes the result
// except the view, because a hit skips the painting and ignores the points.
void SdlPainter::FillShape(const Shape& shape, Colour c, double alpha, std::string key) {
  if (shape.points.empty() || alpha <= 0) return;
  const Premultiplied colour = PremultipliedOf(c, alpha);
  double minX = shape.points[0].x, maxX = minX, minY = shape.points[0].y, maxY = minY;
  for (const Vec& p : shape.points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (canvas_ != nullptr) {
    // Overruns of up to half a pixel don't count: on a canvas 100 wide, 100.4 passes and 100.6 is
    // noted.
    constexpr double kSlack = 0.5;
    if (minX < -kSlack || minY < -kSlack || maxX > canvas_->width() + kSlack ||
        maxY > canvas_->height() + kSlack)
      NoteClipped();
    canvas_->Fill(shape.points, shape.ends, colour);
    return;
  }
  auto found = shapes_.find(key);
  if (found == shapes_.end()) {
    // The canvas starts on a whole pixel and keeps the fraction: a shape from 12.3 to 20.6 gets
    // origin 12, a width of 21 - 12 = 9, and points from 0.3 to 8.6.
    const double originX = std::floor(minX), originY = std::floor(minY);
    std::vector<Vec> moved(shape.points);
    for (Vec& p : moved) p = {p.x - originX, p.y - originY};
    Canvas canvas(static_cast<int>(std::ceil(maxX) - originX),
                  static_cast<int>(std::ceil(maxY) - originY));
    canvas.Fill(moved, shape.ends, colour);
    found = shapes_.emplace(std::move(key), Keep(canvas, originX, originY)).first;
  }
  found->second.used = frame_;
  // Zero, because the entry's own left and top already hold the place on the output.
  Copy(found->second, 0, 0);
}

SdlPainter::Kept SdlPainter::Keep(const Canvas& canvas, double left, double top) {
  Kept kept;
  kept.texture = Upload(canvas);
  // The callers pass floored values, so the cast loses nothing.
  kept.left = static_cast<int>(left);
  kept.top = static_cast<int>(top);
  kept.width = canvas.width();
  kept.height = canvas.height();
  return kept;
}

void SdlPainter::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                               double alpha) {
  if (w <= 0 || h <= 0) return;
  FillShape(RoundRectShape(x, y, w, h, radius), c, alpha,
            canvas_ != nullptr ? std::string() : KeyOf('r', x, y, w, h, radius, c, alpha));
}

void SdlPainter::StrokeRoundRect(double x, double y, double w, double h, double radius,
                                 double width, Colour c, double alpha) {
  if (w <= 0 || h <= 0 || width <= 0) return;
  // The line runs centred on the outline: out by half its width and in by the other half.
  const double half = width / 2;
  // With x 10, w 100 and width 4, the outer outline runs from 8 to 112 and the inner one from 12
  // to 108.
  Shape shape = RoundRectShape(x - half, y - half, w + width, h + width, radius + half);
  // A box no larger than the line has no inside left, so it is filled solid.
  if (w > width && h > width) {
    Shape inner =
        RoundRectShape(x + half, y + half, w - width, h - width, std::max(0.0, radius - half));
    // Reversed, the inner outline winds against the outer one and the two cancel inside it, which
    // leaves the hole.
    std::reverse(inner.points.begin(), inner.points.end());
    shape.points.insert(shape.points.end(), inner.points.begin(), inner.points.end());
    // Ends are running totals: two outlines of 40 points give 40 and 80.
    shape.ends.push_back(static_cast<int>(shape.points.size()));
  }
  FillShape(shape, c, alpha,
            canvas_ != nullptr ? std::string() : KeyOf('s', x, y, w, h, radius, width, c, alpha));
}

void SdlPainter::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  if (r <= 0) return;
  const double ox = canvas_ != nullptr ? 0 : left_;
  const double oy = canvas_ != nullptr ? 0 : top_;
  Shape shape;
  AppendCircle(shape.points, ox + cx * scale_, oy + cy * scale_, r * scale_, 1);
  shape.ends.push_back(static_cast<int>(shape.points.size()));
  FillShape(shape, c, alpha, canvas_ != nullptr ? std::string() : KeyOf('c', cx, cy, r, c, alpha));
}

void SdlPainter::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  if (count < 3) return;
  const double ox = canvas_ != nullptr ? 0 : left_;
  const double oy = canvas_ != nullptr ? 0 : top_;
  Shape shape;
  shape.points.reserve(count);
  for (int i = 0; i < count; ++i)
    shape.points.push_back({ox + points[i].x * scale_, oy + points[i].y * scale_});
  shape.ends.push_back(count);
  std::string key;
  if (canvas_ == nullptr) {
    // The count needs no place in the key, since the length of the appended points tells it.
    key = KeyOf('p', c, alpha);
    key.append(reinterpret_cast<const char*>(points), sizeof(Point) * count);
  }
  FillShape(shape, c, alpha, std::move(key));
}

void SdlPainter::VerticalGradient(double x, double y, double w, double h, Colour top,
                                  Colour bottom) {
  if (w <= 0 || h <= 0) return;
  const Premultiplied from = PremultipliedOf(top, 1), to = PremultipliedOf(bottom, 1);
  if (canvas_ != nullptr) {
    const double px = x * scale_, py = y * scale_, pw = w * scale_, ph = h * scale_;
    if (px < -0.5 || py < -0.5 || px + pw > canvas_->width() + 0.5 ||
        py + ph > canvas_->height() + 0.5)
      NoteClipped();
    canvas_->FillGradient(px, py, pw, ph, from, to);
    return;
  }
  std::string key = KeyOf('g', x, y, w, h, top, bottom);
  auto found = shapes_.find(key);
  if (found == shapes_.end()) {
    const double px = left_ + x * scale_, py = top_ + y * scale_;
    const double originX = std::floor(px), originY = std::floor(py);
    Canvas canvas(static_cast<int>(std::ceil(px + w * scale_) - originX),
                  static_cast<int>(std::ceil(py + h * scale_) - originY));
    // The fraction of the position stays in the canvas, as it does for shapes.
    canvas.FillGradient(px - originX, py - originY, w * scale_, h * scale_, from, to);
    found = shapes_.emplace(std::move(key), Keep(canvas, originX, originY)).first;
  }
  found->second.used = frame_;
  Copy(found->second, 0, 0);
}

void SdlPainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  if (text.empty()) return;
  if (canvas_ != nullptr) {
    SDL_Surface* run = RenderText(fonts_.Get(font), c, text);
    if (run == nullptr) return;
    SDL_LockSurface(run);
    // The run is centred on x, with y as its top. Compose takes its stride in pixels, while SDL's
    // pitch is in bytes, hence the division by 4.
    const long outside =
        canvas_->Compose(static_cast<const std::uint32_t*>(run->pixels), run->w, run->h,
                         run->pitch / 4, static_cast<int>(std::lround(x * scale_ - run->w / 2.0)),
                         static_cast<int>(std::lround(y * scale_)));
    SDL_UnlockSurface(run);
    SDL_FreeSurface(run);
    if (outside > 0) NoteClipped();
    return;
  }
  Copy(KeptText(font, c, text), left_ + x * scale_, top_ + y * scale_);
}

// The reference stays good while other texts are added, as unordered_map keeps its elements in
// place, but not past the entry's removal by EndFrame or Forget.
SdlPainter::Kept& SdlPainter::KeptText(int font, Colour c, std::string_view text) {
  std::string key = KeyOf('t', font, c);
  key.append(text);
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    Kept kept;
    if (SDL_Surface* run = RenderText(fonts_.Get(font), c, text)) {
      kept.texture = SDL_CreateTextureFromSurface(renderer_, run);
      if (kept.texture != nullptr) SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
      kept.width = run->w;
      kept.height = run->h;
      // A run 101 pixels wide gets -51, so Copy centres it on the drawn position.
      kept.left = -static_cast<int>(std::lround(run->w / 2.0));
      SDL_FreeSurface(run);
    }
    // Kept even without a texture, so a text that couldn't be rendered isn't tried again each
    // frame; Copy skips it.
    found = texts_.emplace(std::move(key), kept).first;
  }
  found->second.used = frame_;
  return found->second;
}

void SdlPainter::FittedText(int font, Colour c, double x, double y, std::string_view text,
                            double width) {
  if (text.empty()) return;
  if (canvas_ != nullptr) {
    Text(font, c, x, y, text);
    return;
  }
  const Kept& kept = KeptText(font, c, text);
  const double room = width * scale_;
  // Written as a negation so that a width that is not a number also counts as no limit, like zero.
  if (kept.texture == nullptr || !(room > 0) || kept.width <= room) {
    Copy(kept, left_ + x * scale_, top_ + y * scale_);
    return;
  }
  // Shrunk as a whole about the middle of its capitals, which stays where it would stand.
  const double shrink = room / kept.width;
  const double middle = top_ + (y + kCapsMiddleBelowTop * art_.font(font).pixels) * scale_;
  const double top = top_ + y * scale_;
  const SDL_FRect to{static_cast<float>(left_ + x * scale_ - kept.width * shrink / 2),
                     static_cast<float>(middle - (middle - top) * shrink),
                     static_cast<float>(kept.width * shrink),
                     static_cast<float>(kept.height * shrink)};
  SDL_RenderCopyF(renderer_, kept.texture, nullptr, &to);
}

}  // namespace velmora
