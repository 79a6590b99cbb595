// The game's pictures as painted: each stays inside its own box wherever it is put, each
// frame shows something of its own, and no lettering of a picture runs into a text the game
// writes over it on the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paytable_grid.h"
#include "art/pictures.h"
#include "drive_fixture.h"
#include "game.h"

namespace velmora {
namespace {

#define VELMORA_PICTURE_NAME(name, w, h, ox, oy, frames) #name,
const char* const kNames[] = {VELMORA_PICTURES(VELMORA_PICTURE_NAME)};
#undef VELMORA_PICTURE_NAME

struct Extent {
  double left, top, right, bottom;
};

// Notes where every shape and text of a painting lands, and a line of text per call, so two
// paintings can be compared. Pictures painted inside a picture are painted through.
class Tracer : public Painter {
 public:
  void FillRoundRect(double x, double y, double w, double h, double r, Colour c,
                     double a) override {
    Shape({x, y, x + w, y + h}, "round", {x, y, w, h, r, double(c), a});
  }
  void StrokeRoundRect(double x, double y, double w, double h, double r, double width, Colour c,
                       double a) override {
    const double half = width / 2;
    Shape({x - half, y - half, x + w + half, y + h + half}, "stroke",
          {x, y, w, h, r, width, double(c), a});
  }
  void FillCircle(double cx, double cy, double r, Colour c, double a) override {
    Shape({cx - r, cy - r, cx + r, cy + r}, "circle", {cx, cy, r, double(c), a});
  }
  void FillPolygon(const Point* points, int count, Colour c, double a) override {
    Extent e{points[0].x, points[0].y, points[0].x, points[0].y};
    std::vector<double> values{double(c), a};
    for (int i = 0; i < count; ++i) {
      e = {std::min(e.left, points[i].x), std::min(e.top, points[i].y),
           std::max(e.right, points[i].x), std::max(e.bottom, points[i].y)};
      values.push_back(points[i].x);
      values.push_back(points[i].y);
    }
    Shape(e, "polygon", values);
  }
  void VerticalGradient(double x, double y, double w, double h, Colour top,
                        Colour bottom) override {
    Shape({x, y, x + w, y + h}, "gradient", {x, y, w, h, double(top), double(bottom)});
  }
  void Text(int font, Colour c, double x, double y, std::string_view text) override {
    texts.push_back({font, x, y, std::string(text), owner_,
                     owner_.empty() ? static_cast<int>(drawings.size()) - 1 : drawing_});
    std::ostringstream line;
    line << "text " << font << " " << c << " " << x << " " << y << " " << text;
    log.push_back(line.str());
  }
  void Picture(int picture, int frame, double x, double y) override {
    const std::string outer = owner_;
    const int outerDrawing = drawing_;
    if (owner_.empty()) {
      const PictureInfo& info = Pic(static_cast<PictureId>(picture));
      drawing_ = static_cast<int>(drawings.size());
      drawings.push_back({x, y, x + info.width, y + info.height});
    }
    owner_ = kNames[picture];
    PaintPicture(*this, picture, frame, x, y);
    owner_ = outer;
    drawing_ = outerDrawing;
  }

  struct Lettering {
    int font;
    double x, top;
    std::string text;
    std::string owner;  // the picture it belongs to; empty for a text the game wrote
    int drawing;        // the picture drawn last before it, or the one it belongs to
  };
  std::vector<Extent> drawings;  // the box of each picture the game drew, in order
  std::vector<Extent> shapes;
  std::vector<Lettering> texts;
  std::vector<std::string> log;

 private:
  void Shape(const Extent& e, const char* kind, const std::vector<double>& values) {
    shapes.push_back(e);
    std::ostringstream line;
    line << kind;
    for (double v : values) line << " " << v;
    log.push_back(line.str());
  }
  std::string owner_;
  int drawing_ = -1;
};

// Capitals of the game's face run from 0.2 to 0.93 of the size below a text's top; a capital
// or figure is about 0.72 of the size wide. Enough to tell lettering apart.
Extent CapsOf(const Tracer::Lettering& t) {
  const double size = FontDetails(t.font).pixels;
  long letters = 0;
  for (unsigned char c : t.text) letters += (c & 0xC0) != 0x80;
  const double half = letters * 0.72 * size / 2;
  return {t.x - half, t.top + 0.2 * size, t.x + half, t.top + 0.93 * size};
}

bool Overlap(const Extent& a, const Extent& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Somewhere off the screen and off the whole-pixel grid, so that a painting that forgets
// where it was asked to stand shows up.
constexpr double kAtX = 1000.25, kAtY = 2000.5;

TEST(ArtTest, EveryFrameStaysInsideItsBox) {
  for (int picture = 0; picture < kPictureCount; ++picture) {
    const PictureInfo& info = Pic(static_cast<PictureId>(picture));
    for (int frame = 0; frame < info.frames; ++frame) {
      SCOPED_TRACE(std::string(kNames[picture]) + " frame " + std::to_string(frame));
      Tracer t;
      PaintPicture(t, picture, frame, kAtX, kAtY);
      ASSERT_FALSE(t.shapes.empty());
      constexpr double kSlack = 0.01;
      for (const Extent& e : t.shapes) {
        EXPECT_GE(e.left, kAtX - kSlack);
        EXPECT_GE(e.top, kAtY - kSlack);
        EXPECT_LE(e.right, kAtX + info.width + kSlack);
        EXPECT_LE(e.bottom, kAtY + info.height + kSlack);
      }
      // Lettering is measured by estimate, so it gets a pixel of grace.
      for (const Tracer::Lettering& text : t.texts) {
        const Extent caps = CapsOf(text);
        EXPECT_GE(caps.left, kAtX - 1) << text.text;
        EXPECT_LE(caps.right, kAtX + info.width + 1) << text.text;
        EXPECT_GE(caps.top, kAtY - 1) << text.text;
        EXPECT_LE(caps.bottom, kAtY + info.height + 1) << text.text;
      }
    }
  }
}

TEST(ArtTest, EachFrameDiffersFromTheOneBefore) {
  for (int picture = 0; picture < kPictureCount; ++picture) {
    const PictureInfo& info = Pic(static_cast<PictureId>(picture));
    std::vector<std::string> last;
    for (int frame = 0; frame < info.frames; ++frame) {
      Tracer t;
      PaintPicture(t, picture, frame, 0, 0);
      if (frame > 0) {
        EXPECT_NE(t.log, last) << kNames[picture] << " frame " << frame;
      }
      last = t.log;
    }
  }
}

TEST(ArtTest, FramesOutsideAPictureAndUnknownPicturesPaintNothing) {
  const struct {
    int picture, frame;
  } kCases[] = {{sCard, 54}, {sCard, -1}, {sDrawSpin, 2}, {kPictureCount, 0}, {-1, 0}};
  for (const auto& c : kCases) {
    Tracer t;
    PaintPicture(t, c.picture, c.frame, 0, 0);
    EXPECT_TRUE(t.log.empty()) << c.picture << " frame " << c.frame;
  }
}

// The table drawn as the game draws it, into a tracer.
Tracer DrawTable(const std::string& script) {
  DriveSteps steps;
  steps.Run(script);
  EXPECT_TRUE(steps.ok()) << steps.errors();
  Tracer t;
  if (steps.session().game() != nullptr) steps.session().game()->engine.DrawWith(t);
  return t;
}

// A text the game writes is read against the picture it stands on: the last one drawn before
// it whose box holds the middle of its capitals. That picture's own lettering must not meet it.
void ExpectNoCollision(const Tracer& t) {
  int written = 0;
  for (std::size_t i = 0; i < t.texts.size(); ++i) {
    const Tracer::Lettering& game = t.texts[i];
    if (!game.owner.empty()) continue;
    ++written;
    const Extent caps = CapsOf(game);
    const double mx = (caps.left + caps.right) / 2, my = (caps.top + caps.bottom) / 2;
    int under = -1;
    for (int d = game.drawing; d >= 0 && under < 0; --d) {
      const Extent& box = t.drawings[d];
      if (mx >= box.left && mx < box.right && my >= box.top && my < box.bottom) under = d;
    }
    for (std::size_t j = 0; j < i; ++j) {
      const Tracer::Lettering& art = t.texts[j];
      if (art.owner.empty() || art.drawing != under) continue;
      EXPECT_FALSE(Overlap(caps, CapsOf(art)))
          << "\"" << game.text << "\" runs into \"" << art.text << "\" of " << art.owner;
    }
  }
  EXPECT_GT(written, 0);
}

constexpr const char* kFullHouseOnThreeLines =
    "start\ntap PokerDDBP\nframes 2\ntap BetMax\nframes 2\ncards 12 25 38 11 24\n"
    "tap DealSpin\nuntil stopped = 6 within 2000\n";

TEST(ArtTest, LetteringKeepsClearOfTheHoldPrompt) {
  ExpectNoCollision(DrawTable(std::string(kFullHouseOnThreeLines) +
                              "tap AllCards6\ntap AllCards7\ntap AllCards8\nframes 1\n"));
}

TEST(ArtTest, LetteringKeepsClearOfTheReadoutsLabelsAndMarksOfAWin) {
  const Tracer t = DrawTable(std::string(kFullHouseOnThreeLines) +
                             "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\n"
                             "tap AllCards10\nframes 1\ntap DealSpin\n"
                             "until gameover = 1 within 3000\nframes 5\n");
  // The scene is the one meant: three labels with their pays and the end-of-hand texts.
  const auto wrote = [&](const std::string& text) {
    return std::count_if(t.texts.begin(), t.texts.end(), [&](const Tracer::Lettering& l) {
      return l.owner.empty() && l.text == text;
    });
  };
  EXPECT_EQ(wrote("1 x 45 = 45"), 3);
  EXPECT_EQ(wrote("WINNER!"), 1);
  EXPECT_EQ(wrote("NEXT"), 3);
  ExpectNoCollision(t);
}

TEST(ArtTest, PaytableGridFitsTheBoardForEveryRowCount) {
  for (int rows = 1; rows <= kPaytableMaxRows; ++rows) {
    SCOPED_TRACE("rows " + std::to_string(rows));
    const PaytableGrid g = PaytableGridFor(rows);
    EXPECT_EQ(g.rows, rows);
    EXPECT_GE(g.headerTop, 88);  // below the title
    EXPECT_GE(g.firstRowTop, g.headerTop + g.headerHeight);
    EXPECT_LE(g.Bottom(), 596);  // above the closing hint
    // Rows are tall enough for the read-out font.
    EXPECT_GE(g.rowHeight, FontDetails(kFontReadout).pixels * 1.2);
  }
  // The columns stand side by side within the board, each tag inside its column.
  EXPECT_LE(kPaytableNameLeft + kPaytableNameWidth, kPaytableColumns[0].left);
  for (int c = 0; c < kPaytableBetColumns; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    const PaytableColumn& column = kPaytableColumns[c];
    if (c > 0) {
      EXPECT_GE(column.left, kPaytableColumns[c - 1].Right());
    }
    EXPECT_GT(column.payX, column.left);
    EXPECT_LT(column.payX, column.Right());
    if (kPaytableTagWidth[c] > 0) {
      EXPECT_GE(column.tagX - kPaytableTagWidth[c] / 2, column.left + 3);
      EXPECT_LE(column.tagX + kPaytableTagWidth[c] / 2, column.Right() - 3);
    }
  }
  EXPECT_LE(kPaytableColumns[kPaytableBetColumns - 1].Right(), 940);
  // The explaining lines stand below the rows of the tallest table.
  EXPECT_GE(kPaytableExplainMiddles[0] - FontDetails(kFontButton).pixels / 2,
            PaytableGridFor(kPaytableMaxRows).Bottom());
}

}  // namespace
}  // namespace velmora
