#include "screens/paytable_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "art/paytable_grid.h"
#include "play/game_objects.h"
#include "rules/hand_names.h"
#include "rules/pay_tables.h"
#include "screens/game_layout.h"
#include "screens/page_colours.h"
#include "screens/pages.h"
#include "state/game_types.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr double kRiseSpeed = 60;
constexpr double kUp = 90;
constexpr double kStartY = 650;
// Over everything on the table, even what is created while the overlay rises.
constexpr int kOverlayDepth = -10;

// The title and the headings stand where the board's picture letters its own, so the two
// agree whichever of them a host shows.
constexpr double kTitleMiddle = 52;

// Text tops on whole pixels, so the lettering stays sharp on every host.
double TopFor(int font, double middle) {
  return std::round(TextTopFor(font, middle));
}

// By bet column, whether every hand of the game type's table earns a multiplier there.
std::array<bool, kPaytableBetColumns> ColumnsWhereEveryRowEarns(int pokertype) {
  const std::span<const PayRow> rows = PayTable(pokertype);
  std::array<bool, kPaytableBetColumns> every{};
  for (int column = 0; column < kPaytableBetColumns; ++column)
    every[column] = std::all_of(rows.begin(), rows.end(), [&](const PayRow& row) {
      return LinePay(pokertype, row.category, row.flag, kPaytableBets[column], 1).next > 0;
    });
  return every;
}

// Held upright the board is painted in the table's column, over the stacked lines and the
// controls' deck: each hand's name over its pays, so that the six bets have the board's width,
// bets 5 and 10 with room for the tags of the multipliers they earn. In the column's own
// pixels, from the board's corner.
struct UprightColumn {
  double left, width, payX, tagX;
};
constexpr UprightColumn kUprightColumns[kPaytableBetColumns] = {
    {8, 90, 53, 53},     {98, 90, 143, 143},   {188, 90, 233, 233},
    {278, 90, 323, 323}, {368, 130, 412, 470}, {498, 176, 562, 630}};
constexpr double kUprightBoardWidth = 682;
constexpr double kUprightTagWidths[kPaytableBetColumns] = {0, 0, 0, 0, 36, 44};
constexpr double kUprightTallestRow = 96;
constexpr Colour kBoard = kPayBoardBlue;
constexpr Colour kStripe = Rgb(30, 50, 110);
constexpr Colour kTagFace = Rgb(130, 20, 30);
constexpr Colour kCaptionColour = kCaptionGrey;

// What the multipliers do, under the table: at the top bet for every hand, and at bet 5 for
// the hands that earn one there too. Said in the lit colour when the table is at 10 a line.
struct Explanation {
  Colour colour;
  std::string text;
};
std::vector<Explanation> Explanations(int pokertype, bool atTen) {
  const Colour c = atTen ? kYellow : kWhite;
  std::vector<Explanation> out{{c, "BET 10 PAYS AS BET 5, TIMES THE LINE'S MULTIPLIER,"},
                               {c, "AND EVERY WIN EARNS A MULTIPLIER FOR THAT LINE'S NEXT HAND."}};
  constexpr int kBetFiveColumn = 4;
  for (const PayRow& r : PayTable(pokertype)) {
    const LinePayment p = LinePay(pokertype, r.category, r.flag, kPaytableBets[kBetFiveColumn], 1);
    if (p.next == 0) continue;
    out.push_back({kPaytableTagColour, "AT BET 5 A " + std::string(HandName(r.category)) +
                                           " IS MULTIPLIED TOO, AND EARNS " + NumberText(p.next) +
                                           "X."});
    break;
  }
  return out;
}

class PayoutsOverlay : public Object {
 public:
  explicit PayoutsOverlay(const GameType& type)
      : Object(OverlayName(type), &Pic(PicturesOf(type.pokertype).overlay)),
        board_(*picture),
        tall_(*picture),
        pokertype_(type.pokertype),
        everyRowEarns_(ColumnsWhereEveryRowEarns(type.pokertype)) {
    takesTaps = true;
    depth = kOverlayDepth;
    drawnUncut = true;
  }

  // The frame, and with it the lit column, is the bet of the moment the overlay was asked for.
  void OnCreate(Engine& e) override {
    SetFrame(PaytableFrameFor(static_cast<int>(e.state().bpl)));
    speed = kRiseSpeed;
    direction = kUp;
  }

  void OnUpdate(Engine& e) override {
    // Held upright the board covers the column, down over the controls' deck, which lies off
    // the screen: its box does too, so that a tap anywhere on it closes it.
    const View& v = e.view();
    if (Upright(v)) {
      tall_ = board_;
      tall_.width = static_cast<int>(UprightColumnWidth());
      tall_.height = static_cast<int>(std::floor(v.area.bottom));
      picture = &tall_;
    } else {
      picture = &board_;
    }
    if (y >= 0) return;
    speed = 0;
    x = 0;
    y = 0;
    e.SuspendAllBut(*this);
  }

  void OnTap(Engine& e) override {
    e.Remove(*this);
    e.ResumeAll();
  }

  void OnDraw(Engine& e, Painter& painter) override {
    if (Upright(e.view())) {
      DrawUpright(e.view(), painter);
      return;
    }
    Object::OnDraw(e, painter);
    const int lit = ShownFrame();
    const std::span<const PayRow> rows = PayTable(pokertype_);
    const PaytableGrid grid = PaytableGridFor(static_cast<int>(rows.size()));
    const auto colour = [lit](int column) { return column == lit ? kYellow : kWhite; };
    const auto pay = [this](const PayRow& row, int column) {
      return LinePay(pokertype_, row.category, row.flag, kPaytableBets[column], 1);
    };

    painter.Text(kFontTitle, kWhite, x + 480, y + TopFor(kFontTitle, kTitleMiddle),
                 std::string(GameName(pokertype_)));
    const double headingTop = y + TopFor(kFontButton, grid.HeadingMiddle());
    const double captionTop = y + TopFor(kFontSmall, grid.CaptionMiddle());
    for (int column = 0; column < kPaytableBetColumns; ++column) {
      const PaytableColumn& c = kPaytableColumns[column];
      // A column where every hand earns a multiplier heads both figures and says which is
      // which; any other stands over its pays.
      const bool everyRowEarns = everyRowEarns_[column];
      painter.Text(kFontButton, colour(column), x + (everyRowEarns ? c.Middle() : c.payX),
                   headingTop, "BET " + NumberText(kPaytableBets[column]));
      if (!everyRowEarns) continue;
      painter.Text(kFontSmall, colour(column), x + c.payX, captionTop, "PAY");
      painter.Text(kFontSmall, kPaytableTagColour, x + c.tagX, captionTop, "EARNS");
    }

    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      const PayRow& r = rows[row];
      const double top = y + TopFor(kFontReadout, grid.RowMiddle(row));
      painter.Text(kFontReadout, kWhite, x + kPaytableNameX, top,
                   std::string(HandName(r.category)));
      for (int column = 0; column < kPaytableBetColumns; ++column) {
        const PaytableColumn& c = kPaytableColumns[column];
        const LinePayment p = pay(r, column);
        painter.Text(kFontReadout, colour(column), x + c.payX, top, NumberText(p.amount));
        if (p.next > 0)
          painter.Text(kFontButton, kPaytableTagColour, x + c.tagX,
                       y + TopFor(kFontButton, grid.RowMiddle(row)), NumberText(p.next) + "X");
      }
    }

    const std::vector<Explanation> lines = Explanations(pokertype_, lit == PaytableFrameFor(10));
    for (std::size_t line = 0; line < lines.size(); ++line)
      painter.Text(kFontButton, lines[line].colour, x + 480,
                   y + TopFor(kFontButton, kPaytableExplainMiddles[line]), lines[line].text);
  }

 private:
  // Held upright the table's view has no pieces while the board stands: the column is the
  // board's own.
  static bool Upright(const View& v) { return StackedUpright(v); }

  // Over the whole column, from the first frame: the table, which waits under it, is not cut
  // into its lines while it stands.
  void DrawUpright(const View& v, Painter& p) const {
    const std::span<const PayRow> rows = PayTable(pokertype_);
    const int lit = ShownFrame();
    const double left = (UprightColumnWidth() - kUprightBoardWidth) / 2;
    const double bottom = v.safe.bottom - 8;
    const double top = std::max(v.safe.top, UprightLine(v, 3).top) + 2;
    const double height = bottom - top;
    const double at = top;
    const Box& a = v.area;
    p.FillRoundRect(a.left, a.top, a.right - a.left, a.bottom - a.top, 0, Rgb(4, 8, 24));
    p.FillRoundRect(left, at, kUprightBoardWidth, height, 12, kBoard, 0.97);
    p.StrokeRoundRect(left + 1, at + 1, kUprightBoardWidth - 2, height - 2, 12, 2, kPageGold);
    const double middle = left + kUprightBoardWidth / 2;
    CentredText(p, kFontTitle, kWhite, middle, at + 34, std::string(GameName(pokertype_)));
    // The explaining lines at the foot, those of one colour run together and broken again to
    // the board's width.
    std::vector<Explanation> lines;
    for (const Explanation& e : Explanations(pokertype_, lit == PaytableFrameFor(10))) {
      if (!lines.empty() && lines.back().colour == e.colour) {
        lines.back().text += " " + e.text;
      } else {
        lines.push_back(e);
      }
    }
    constexpr double kPitch = 28;
    double foot = 0;
    for (const Explanation& e : lines)
      foot += kPitch * BrokenLines(v, kFontButton, e.text, kUprightBoardWidth - 30).size();
    // The rows take the board's height up to a comfortable pitch; what is left over stands in
    // three equal gaps, under the title, under the rows and at the foot, so that a short table
    // on a tall phone fills its board rather than its top.
    const double room = height - 40 - foot - 138;
    const double rowHeight = std::min(kUprightTallestRow, std::floor(room / rows.size()));
    const double spread = std::max(0.0, room - rowHeight * rows.size()) / 3;
    const double captionMiddle = at + 72 + spread, headingMiddle = captionMiddle + 28;
    const double tagsMiddle = headingMiddle + 24;
    const double firstRow = tagsMiddle + 14;
    // The explaining lines under the rows.
    double line = firstRow + rowHeight * rows.size() + spread + 24 + kPitch / 2;
    for (const Explanation& e : lines)
      line = WrappedText(p, v, kFontButton, e.colour, middle, line, e.text, kUprightBoardWidth - 30,
                         kPitch);
    // The lit column behind everything of it.
    const UprightColumn& litColumn = kUprightColumns[lit];
    p.FillRoundRect(left + litColumn.left, headingMiddle - 18, litColumn.width,
                    firstRow + rowHeight * rows.size() - headingMiddle + 20, 6, kYellow, 0.16);
    for (int row = 0; row < static_cast<int>(rows.size()); row += 2)
      p.FillRoundRect(left + 8, firstRow + row * rowHeight, kUprightBoardWidth - 16, rowHeight, 4,
                      kStripe, 0.55);
    const auto colour = [lit](int column) { return column == lit ? kYellow : kWhite; };
    // The bets by their figures alone under one caption: "BET 10" would not fit its column.
    CentredText(p, kFontSmall, kWhite,
                left + (kUprightColumns[0].left + kUprightColumns[kPaytableBetColumns - 1].left +
                        kUprightColumns[kPaytableBetColumns - 1].width) /
                           2,
                captionMiddle, "BET A LINE");
    for (int column = 0; column < kPaytableBetColumns; ++column) {
      const UprightColumn& c = kUprightColumns[column];
      const bool every = everyRowEarns_[column];
      CentredText(p, kFontReadout, colour(column), left + c.left + c.width / 2, headingMiddle,
                  NumberText(kPaytableBets[column]));
      if (!every) continue;
      CentredText(p, kFontSmall, colour(column), left + c.payX, tagsMiddle, "PAY");
      CentredText(p, kFontSmall, kPaytableTagColour, left + c.tagX, tagsMiddle, "EARNS");
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      const PayRow& r = rows[row];
      const double rowTop = firstRow + row * rowHeight;
      const double rowMiddle = rowTop + rowHeight * 0.68;
      CentredText(p, kFontButton, kCaptionColour, middle, rowTop + rowHeight * 0.3,
                  std::string(HandName(r.category)));
      for (int column = 0; column < kPaytableBetColumns; ++column) {
        const UprightColumn& c = kUprightColumns[column];
        const LinePayment pay = LinePay(pokertype_, r.category, r.flag, kPaytableBets[column], 1);
        CentredText(p, kFontReadout, colour(column), left + c.payX, rowMiddle,
                    NumberText(pay.amount));
        if (pay.next == 0) continue;
        const double w = kUprightTagWidths[column];
        p.FillRoundRect(left + c.tagX - w / 2, rowMiddle - 11, w, 22, 5, kTagFace);
        CentredText(p, kFontButton, kPaytableTagColour, left + c.tagX, rowMiddle,
                    NumberText(pay.next) + "X");
      }
    }
  }

  PictureInfo board_;
  PictureInfo tall_;
  int pokertype_;
  std::array<bool, kPaytableBetColumns> everyRowEarns_;
};

// The button lights while a tap would open the overlay, that is between hands.
class Paytable : public Object {
 public:
  Paytable() : Object("Paytable", &Pic(sPaytable)) { takesTaps = true; }

  void OnUpdate(Engine& e) override { SetFrame(e.state().ispicking == 0 ? 0 : 1); }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (g.ispicking == 1) return;
    PlaySound(e, MenuSelect);
    e.Create<PayoutsOverlay>(0, kStartY, GameTypeOf(static_cast<int>(g.pokertype)));
  }
};

}  // namespace

bool PaytableShown(const Engine& e) {
  for (const GameType& type : GameTypes())
    if (e.Find(OverlayName(type)) != nullptr) return true;
  return false;
}

void CreatePaytableButton(Engine& e, double x, double y) {
  e.Create<Paytable>(x, y);
}

}  // namespace velmora
