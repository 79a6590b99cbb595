#include "screens/ten_a_line_notice.h"

#include <span>
#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "play/table_places.h"
#include "screens/game_layout.h"
#include "screens/page_colours.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

constexpr std::string_view kNoticeName = "TenALineNotice";
constexpr double kTopBet = 10;

constexpr std::string_view kLines[] = {
    "10 A LINE PAYS AS 5 A LINE,",
    "BUT EVERY WIN MULTIPLIES THAT LINE'S NEXT HAND",
    "BY 2X TO 12X WHEN IT IS PLAYED AT 10 A LINE TOO.",
    "THE SUPER TIMES PAY SIGN LIGHTS WHILE THEY COUNT.",
    "TAP TO CLOSE",
};
// The same told in the narrower lines of a phone held upright.
constexpr std::string_view kNarrowLines[] = {
    "10 A LINE PAYS AS 5 A LINE,",
    "BUT EVERY WIN MULTIPLIES THAT LINE'S",
    "NEXT HAND BY 2X TO 12X WHEN IT IS",
    "PLAYED AT 10 A LINE TOO. THE SUPER",
    "TIMES PAY SIGN LIGHTS WHILE THEY COUNT.",
    "TAP TO CLOSE",
};

// The panel over the middle row of cards, and its lines of lettering; the first in gold, the
// last, how to close it, in grey.
struct NoticeLayout {
  Box box;
  double textX;
  double firstMiddle;
  double pitch;
  std::span<const std::string_view> lines;
};
constexpr NoticeLayout kLayout{{150, 196, 810, 352}, 480, 222, 26, kLines};
// Held upright the table is cut into its lines: the panel stands inside the piece of the
// middle line's cards, clear of the badges' column, so that it shows over those cards and
// takes the taps that land there.
const NoticeLayout& UprightLayout() {
  static const NoticeLayout layout = [] {
    const double top = LineTop(2);
    return NoticeLayout{{208, top - 2, 881, top + 158}, 544.5, top + 18, 24.5, kNarrowLines};
  }();
  return layout;
}
constexpr int kDepth = -3;
// The panel is painted by hand; its picture only gives the box that takes the closing tap.
constexpr PictureInfo PanelOf(const NoticeLayout& l) {
  return {0,
          static_cast<int>(l.box.right - l.box.left),
          static_cast<int>(l.box.bottom - l.box.top),
          0,
          0,
          1};
}
constexpr PictureInfo kPanel = PanelOf(kLayout);

class TenALineNotice : public Object {
 public:
  // Drawn whole where the middle line's cards show, so that nothing of the table cut into
  // pieces (the win labels have pieces of their own over those cards) pulls a line of it away.
  TenALineNotice() : Object(kNoticeName) {
    depth = kDepth;
    drawnUncut = true;
  }

  void OnCreate(Engine& e) override { lastBpl_ = e.state().bpl; }

  void OnUpdate(Engine& e) override {
    GlobalState& g = e.state();
    const bool reached = g.bpl == kTopBet && lastBpl_ != kTopBet;
    lastBpl_ = g.bpl;
    if (showing_ && g.ispicking != 0) Close();
    if (showing_) Place(e);
    if (!reached || g.record.toldtenaline == 1 || g.ispicking != 0) return;
    g.record.toldtenaline = 1;
    showing_ = true;
    takesTaps = true;
    Place(e);
  }

  void OnTap(Engine&) override { Close(); }

  void OnDraw(Engine& e, Painter& p) override {
    if (!showing_) return;
    const NoticeLayout& l = upright_ ? UprightLayout() : kLayout;
    const Box& b = e.view().Shown(l.box);
    const double down = b.top - l.box.top, across = b.left - l.box.left;
    p.FillRoundRect(b.left, b.top, b.right - b.left, b.bottom - b.top, 10, Rgb(8, 12, 30), 0.92);
    p.StrokeRoundRect(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1, 10, 2,
                      Rgb(255, 210, 80));
    double middle = l.firstMiddle + down;
    for (std::string_view line : l.lines) {
      const Colour c = line == l.lines.front()  ? Rgb(255, 226, 80)
                       : line == l.lines.back() ? kCaptionGrey
                                                : kWhite;
      CentredText(p, kFontLabel, c, l.textX + across, middle, line);
      middle += l.pitch;
    }
  }

 private:
  // Turning the phone lays the panel out again, its tap box with it.
  void Place(Engine& e) {
    upright_ = ArrangementFor(e.view()) == Arrangement::Upright;
    static const PictureInfo uprightPanel = PanelOf(UprightLayout());
    const NoticeLayout& l = upright_ ? UprightLayout() : kLayout;
    picture = upright_ ? &uprightPanel : &kPanel;
    x = l.box.left;
    y = l.box.top;
  }

  void Close() {
    showing_ = false;
    takesTaps = false;
    picture = nullptr;
  }

  double lastBpl_ = 0;
  bool showing_ = false;
  bool upright_ = false;
};

}  // namespace

void CreateTenALineNotice(Engine& e) {
  e.Create<TenALineNotice>(0, 0);
}

}  // namespace velmora
