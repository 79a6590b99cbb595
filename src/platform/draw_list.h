// DrawList: one frame's drawing kept as plain data (every shape, text and picture frame with
// its place and colour), so that a frame identical to the last one shown need not be painted
// or presented again, and so that the last picture can be painted afresh at any time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter.h"

namespace velmora {

struct Box;
struct GameArt;

class DrawList : public Painter {
 public:
  void BeginFrame() override { Clear(); }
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

  void Clear();
  // Trades contents without copying: the kept frame and the one being drawn change places.
  void Swap(DrawList& other) {
    ops_.swap(other.ops_);
    chars_.swap(other.chars_);
    points_.swap(other.points_);
  }
  // Paints the kept frame into another painter, between its BeginFrame and EndFrame.
  void ReplayInto(Painter& painter) const;
  bool operator==(const DrawList& other) const;

  // For a painter that repaints only what changed: the places where this frame's primitives
  // that `before` lacks, and the ones of `before` this frame lacks, may paint, merged into a
  // few boxes in game-screen pixels. The primitives the two frames share are matched in
  // order, so that a few drawn more or fewer (a card's face for its back) leave the rest
  // matched. False when too many differ: then the whole frame is new.
  bool ChangedAreas(const DrawList& before, const GameArt& art, std::vector<Box>& areas) const;
  // Widens `areas` until no shape of this frame with a slanted or curved outline (a round
  // rectangle, a circle, a polygon) that reaches one is cut by its edge, and no rectangle is
  // cut within `near` of its own edge: a browser works out a soft edge along the whole
  // outline, and a clip across it, or beside a rectangle's soft row of pixels, may round some
  // of them a level of colour differently. Pictures and texts are cut exactly.
  void WholeShapesIn(std::vector<Box>& areas, const GameArt& art, double near) const;
  // Paints the primitives that may paint inside any of `areas`, in order, with no
  // BeginFrame or EndFrame: the painter clips to the areas around it.
  void ReplayOver(Painter& painter, const std::vector<Box>& areas, const GameArt& art) const;

 private:
  enum class Kind : std::uint8_t {
    kFillRoundRect,
    kStrokeRoundRect,
    kFillCircle,
    kFillPolygon,
    kGradient,
    kText,
    kFittedText,
    kPicture,
  };
  // Every primitive in one shape: its numbers, and for texts and polygons where their
  // characters or points stand in the shared stores.
  struct Op {
    Kind kind;
    int a = 0;  // the font, the picture, or where the text or points start
    int b = 0;  // the frame, or how many characters or points
    Colour c1 = 0;
    Colour c2 = 0;
    double v[7] = {};
    bool operator==(const Op&) const = default;
  };

  void Replay(Painter& painter, const Op& op) const;
  // Whether this frame's primitive i is the other's primitive j.
  bool SameAs(std::size_t i, const DrawList& other, std::size_t j) const;
  // Everywhere the primitive may put paint, a pixel to spare.
  Box Extent(const Op& op, const GameArt& art) const;

  std::vector<Op> ops_;
  std::string chars_;
  std::vector<double> points_;          // x, y pairs
  mutable std::vector<Point> polygon_;  // a polygon's points while it is replayed
  // The matching's furthest reaches, kept between frames so that it allocates nothing.
  mutable std::vector<int> reach_;
  mutable std::vector<int> reaches_;
};

}  // namespace velmora
