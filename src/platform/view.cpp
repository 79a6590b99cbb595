#include "platform/view.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double kPhoneWidth = 600;

const Piece* PieceAt(const std::vector<Piece>& pieces, double x, double y) {
  for (const Piece& p : pieces)
    if (p.from.Contains(x, y)) return &p;
  return nullptr;
}

}  // namespace

Point View::Shown(double x, double y) const {
  const Piece* p = PieceAt(pieces, x, y);
  return p == nullptr ? Point{x, y} : p->Shown(x, y);
}

Box View::Shown(const Box& b) const {
  const Piece* p = PieceAt(pieces, b.left, b.top);
  if (p == nullptr) return b;
  const Point at = p->Shown(b.left, b.top);
  return {at.x, at.y, at.x + b.right - b.left, at.y + b.bottom - b.top};
}

Point View::Meant(double x, double y) const {
  for (const Piece& p : pieces) {
    const Point a = p.Shown(p.from.left, p.from.top), z = p.Shown(p.from.right, p.from.bottom);
    if (Box{a.x, a.y, z.x, z.y}.Contains(x, y))
      return {x - p.dx, p.from.top + (y - p.from.top - p.dy) / p.squeeze};
  }
  if (Cut() && Box{0, 0, kScreenWidth, kScreenHeight}.Contains(x, y)) return {-1e9, -1e9};
  return {x, y};
}

View FitView(double width, double height, const Insets& insets, double margin) {
  View v;
  // A minimised window or a viewport not laid out yet reports nothing: keep a sane view.
  v.width = std::max(1.0, width);
  v.height = std::max(1.0, height);
  v.insets = insets;
  const double safeLeft = insets.left + margin, safeTop = insets.top + margin;
  const double safeWidth = std::max(1.0, v.width - insets.left - insets.right - 2 * margin);
  const double safeHeight = std::max(1.0, v.height - insets.top - insets.bottom - 2 * margin);
  v.scale = std::min(safeWidth / kScreenWidth, safeHeight / kScreenHeight);
  const double across = safeWidth / v.scale, down = safeHeight / v.scale;
  // The side that sets the scale fits exactly: no rounding leaves the screen a hair too big.
  const double sides = std::max(0.0, (across - kScreenWidth) / 2);
  // Upright, most of the room goes below the screen, where a thumb reaches the controls, and
  // a quarter above it, so that the table does not hang from the top edge; a little extra
  // height on a landscape screen is shared above and below.
  const bool upright = down > across;
  const double spare = std::max(0.0, down - kScreenHeight);
  const double above = upright ? spare / 4 : spare / 2;
  v.left = safeLeft + sides * v.scale;
  v.top = safeTop + above * v.scale;
  const double right = (insets.right + margin) / v.scale,
               bottom = (insets.bottom + margin) / v.scale;
  v.area = {-sides - safeLeft / v.scale, -above - safeTop / v.scale, kScreenWidth + sides + right,
            down - above + bottom};
  v.safe = {v.area.left + insets.left / v.scale, v.area.top + insets.top / v.scale,
            v.area.right - insets.right / v.scale, v.area.bottom - insets.bottom / v.scale};
  return v;
}

View CutView(const View& viewport, double width, double height, double margin, double lead) {
  View v = viewport;
  const Insets& in = viewport.insets;
  const double safeWidth = std::max(1.0, v.width - in.left - in.right - 2 * margin);
  const double safeHeight = std::max(1.0, v.height - in.top - in.bottom - 2 * margin);
  v.scale = std::min(safeWidth / width, safeHeight / (height + lead));
  v.left = in.left + margin + (safeWidth - width * v.scale) / 2;
  v.top = in.top + margin + lead * v.scale;
  const Point a = v.ToScreen(0, 0), z = v.ToScreen(v.width, v.height);
  v.area = {a.x, a.y, z.x, z.y};
  const Point sa = v.ToScreen(in.left, in.top);
  const Point sz = v.ToScreen(v.width - in.right, v.height - in.bottom);
  v.safe = {sa.x, sa.y, sz.x, sz.y};
  v.pieces.clear();
  return v;
}

bool HeldUpright(double width, double height) {
  return height > width && width < kPhoneWidth;
}

}  // namespace velmora
