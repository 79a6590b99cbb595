#include "screens/ten_a_line_notice.h"

#include <string_view>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

constexpr std::string_view kNoticeName = "TenALineNotice";
constexpr double kTopBet = 10;

// The panel over the middle row of cards, and its lines of lettering; the first in gold.
struct NoticeLayout {
  Box box;
  double textX;
  double firstMiddle;
  double pitch;
};
constexpr NoticeLayout kLayout{{150, 196, 810, 352}, 480, 222, 26};
constexpr std::string_view kLines[] = {
    "10 A LINE PAYS AS 5 A LINE,",
    "BUT EVERY WIN MULTIPLIES THAT LINE'S NEXT HAND",
    "BY 2X TO 12X WHEN IT IS PLAYED AT 10 A LINE TOO.",
    "THE SUPER TIMES PAY SIGN LIGHTS WHILE THEY COUNT.",
    "TAP TO CLOSE",
};
constexpr int kDepth = -3;
// The panel is painted by hand; its picture only gives the box that takes the closing tap.
constexpr PictureInfo kPanel{0,
                             static_cast<int>(kLayout.box.right - kLayout.box.left),
                             static_cast<int>(kLayout.box.bottom - kLayout.box.top),
                             0,
                             0,
                             1};

class TenALineNotice : public Object {
 public:
  TenALineNotice() : Object(kNoticeName) { depth = kDepth; }

  void OnCreate(Engine& e) override { lastBpl_ = e.state().bpl; }

  void OnUpdate(Engine& e) override {
    GlobalState& g = e.state();
    const bool reached = g.bpl == kTopBet && lastBpl_ != kTopBet;
    lastBpl_ = g.bpl;
    if (showing_ && g.ispicking != 0) Close();
    if (!reached || g.record.toldtenaline == 1 || g.ispicking != 0) return;
    g.record.toldtenaline = 1;
    showing_ = true;
    takesTaps = true;
    picture = &kPanel;
    x = kLayout.box.left;
    y = kLayout.box.top;
  }

  void OnTap(Engine&) override { Close(); }

  void OnDraw(Engine&, Painter& p) override {
    if (!showing_) return;
    const Box& b = kLayout.box;
    p.FillRoundRect(b.left, b.top, b.right - b.left, b.bottom - b.top, 10, Rgb(8, 12, 30), 0.92);
    p.StrokeRoundRect(b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1, 10, 2,
                      Rgb(255, 210, 80));
    double middle = kLayout.firstMiddle;
    for (std::string_view line : kLines) {
      const Colour c = line == kLines[0]                       ? Rgb(255, 226, 80)
                       : line == kLines[std::size(kLines) - 1] ? Rgb(190, 210, 200)
                                                               : kWhite;
      CentredText(p, kFontLabel, c, kLayout.textX, middle, line);
      middle += kLayout.pitch;
    }
  }

 private:
  void Close() {
    showing_ = false;
    takesTaps = false;
    picture = nullptr;
  }

  double lastBpl_ = 0;
  bool showing_ = false;
};

}  // namespace

void CreateTenALineNotice(Engine& e) {
  e.Create<TenALineNotice>(0, 0);
}

}  // namespace velmora
