// The card picture: 52 faces, the back shown in an empty place and the dimmed place of a line
// that is not played.
#include <array>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paint_parts.h"

namespace velmora {

namespace {

constexpr double kW = 118;  // the card itself; the two pixels right and three below are shadow
constexpr double kH = 147;
constexpr double kRadius = 9;

constexpr Colour kRedInk = Rgb(204, 18, 36);
constexpr Colour kBlackInk = Rgb(22, 22, 28);

// Suit block (code - 1) / 13: clubs, diamonds, hearts, spades, the order of bridge.
struct Suit {
  std::string_view glyph;
  Colour ink;
  Colour tint;  // the pale wash behind a court letter
};
constexpr Suit kSuits[4] = {
    {"\u2663", kBlackInk, Rgb(226, 232, 244)},
    {"\u2666", kRedInk, Rgb(252, 228, 226)},
    {"\u2665", kRedInk, Rgb(252, 228, 226)},
    {"\u2660", kBlackInk, Rgb(226, 232, 244)},
};

// Rank r = 1..13 within the block: the deuce up to the ace.
constexpr std::string_view kRanks[14] = {"",  "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};

constexpr Colour kGold = Rgb(222, 172, 48);

void CardBody(Painter& p, double x, double y) {
  p.FillRoundRect(x + 2, y + 3, kW, kH, kRadius, kBlack, 0.35);
  p.FillRoundRect(x, y, kW, kH, kRadius, Rgb(150, 152, 160));
  GradientRoundRect(p, x + 1, y + 1, kW - 2, kH - 2, kRadius - 1, kWhite, Rgb(238, 238, 232));
}

// The corner index: rank over suit. A "10" is set tighter than its font would set it.
void Index(Painter& p, double cx, double rankMiddle, double suitMiddle, std::string_view rank,
           const Suit& suit) {
  if (rank == "10") {
    CentredText(p, kFontCardRank, suit.ink, cx - 10, rankMiddle, "1");
    CentredText(p, kFontCardRank, suit.ink, cx + 9, rankMiddle, "0");
  } else {
    CentredText(p, kFontCardRank, suit.ink, cx, rankMiddle, rank);
  }
  CentredText(p, kFontCardSuit, suit.ink, cx, suitMiddle, suit.glyph);
}

// A small crown or cap above a court letter, so the three courts differ at a glance.
void Crown(Painter& p, double cx, double top, int rank, const Suit& suit) {
  if (rank == 10) {  // jack: a round cap with a plume
    Fill(p, ClipToBand(EllipseOutline(cx - 1, top + 12, 11, 10, 48), top, top + 12), kGold);
    p.FillRoundRect(cx - 14, top + 10, 26, 4, 2, Darker(kGold, 0.25));
    std::vector<Point> plume;
    for (const Point& q : EllipseOutline(0, 0, 10, 2.6, 32)) {
      // Tilted up to the right, rooted at the top of the cap.
      plume.push_back({cx + 6 + q.x * 0.87 - q.y * 0.5, top + 2 + q.x * -0.5 + q.y * -0.87});
    }
    Fill(p, plume, suit.ink);
    return;
  }
  const int tips = rank == 12 ? 5 : 3;  // king five tips, queen three
  const double half = rank == 12 ? 15 : 12;
  std::vector<Point> crown = {{cx - half, top + 13}};
  for (int i = 0; i <= 2 * (tips - 1); ++i) {
    const double x = cx - half + 2 * half * i / (2.0 * (tips - 1));
    crown.push_back({x, i % 2 == 0 ? top : top + 7});
  }
  crown.push_back({cx + half, top + 13});
  Fill(p, crown, kGold);
  p.FillRoundRect(cx - half, top + 10, 2 * half, 4, 1, Darker(kGold, 0.25));
  for (int i = 0; i < tips; ++i)
    p.FillCircle(cx - half + 2 * half * i / (tips - 1), top, 2, suit.ink);
}

// A face: the rank and a small suit in the top-left corner, read at a glance, and the big
// suit, the court letter or the ace's ring filling the rest of the card. The bottom edge is
// kept plain, since the hold marker covers it.
void Face(Painter& p, double x, double y, int code) {
  const Suit& suit = kSuits[(code - 1) / 13];
  const int rank = code - 13 * ((code - 1) / 13);
  CardBody(p, x, y);
  Index(p, x + 22, y + 25, y + 56, kRanks[rank], suit);
  const double cx = x + 66, cy = y + 90;
  if (rank >= 10 && rank <= 12) {
    // Jack, queen, king: the letter on a framed wash of the suit's colour.
    const double fx = x + 42, fy = y + 30, fw = 60, fh = 104;
    p.FillRoundRect(fx, fy, fw, fh, 6, suit.tint);
    p.StrokeRoundRect(fx + 0.5, fy + 0.5, fw - 1, fh - 1, 6, 1.4, suit.ink, 0.55);
    p.StrokeRoundRect(fx + 3.5, fy + 3.5, fw - 7, fh - 7, 4, 1, kGold);
    Crown(p, fx + fw / 2, fy + 12, rank, suit);
    // The jack's letter reaches below the line, so it stands a little higher.
    CentredText(p, kFontCourt, suit.ink, fx + fw / 2, fy + (rank == 10 ? 45 : 49), kRanks[rank]);
    CentredText(p, kFontCardSuit, suit.ink, fx + fw / 2, fy + 87, suit.glyph);
  } else if (rank == 13) {
    // The ace: its suit inside a thin gold ring.
    p.FillCircle(cx - 4, cy, 36, kGold);
    p.FillCircle(cx - 4, cy, 34, kWhite);
    CentredText(p, kFontCardPip, suit.ink, cx - 4, cy, suit.glyph);
  } else {
    CentredText(p, kFontCardPip, suit.ink, cx, cy, suit.glyph);
  }
}

// A lattice of small diamonds over a rectangle, kept wholly inside it.
void Lattice(Painter& p, double x, double y, double w, double h, double step, Colour c,
             double alpha) {
  const int across = static_cast<int>(w / step);
  const int down = static_cast<int>(h / step);
  const double left = x + (w - across * step) / 2, top = y + (h - down * step) / 2;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i) {
      const double cx = left + (i + 0.5) * step, cy = top + (j + 0.5) * step;
      const double r = step * 0.42;
      const std::vector<Point> d = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
      Fill(p, d, c, alpha);
    }
}

// The back, shown where a card is still to come.
void Back(Painter& p, double x, double y) {
  CardBody(p, x, y);
  const double ix = x + 7, iy = y + 7, iw = kW - 14, ih = kH - 14;
  GradientRoundRect(p, ix, iy, iw, ih, 5, Rgb(178, 26, 40), Rgb(120, 12, 26));
  Lattice(p, ix + 3, iy + 3, iw - 6, ih - 6, 9, Rgb(236, 120, 120), 0.35);
  p.StrokeRoundRect(ix + 3, iy + 3, iw - 6, ih - 6, 3, 1.2, kGold, 0.9);
  // A medallion in the middle.
  p.FillCircle(x + kW / 2, y + kH / 2, 22, Rgb(120, 12, 26));
  p.FillCircle(x + kW / 2, y + kH / 2, 20, kGold);
  p.FillCircle(x + kW / 2, y + kH / 2, 17, Rgb(150, 18, 32));
  CentredText(p, kFontCardSuit, kGold, x + kW / 2, y + kH / 2, kSuits[3].glyph);
}

// The place of a card on a line that is not played: an empty, darkened outline.
void Inactive(Painter& p, double x, double y) {
  p.FillRoundRect(x, y, kW, kH, kRadius, Rgb(4, 10, 30), 0.45);
  p.StrokeRoundRect(x + 1, y + 1, kW - 2, kH - 2, kRadius - 1, 1.5, Rgb(120, 150, 210), 0.35);
  Lattice(p, x + 10, y + 10, kW - 20, kH - 20, 12, Rgb(120, 150, 210), 0.08);
}

}  // namespace

void PaintCard(Painter& p, int frame, double x, double y) {
  if (frame >= 1 && frame <= 52) {
    Face(p, x, y, frame);
  } else if (frame == 53) {
    Inactive(p, x, y);
  } else {
    Back(p, x, y);
  }
}

}  // namespace velmora
