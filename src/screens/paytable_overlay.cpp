#include "screens/paytable_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "art/fonts.h"
#include "art/paytable_grid.h"
#include "play/game_objects.h"
#include "rules/hand_names.h"
#include "rules/pay_tables.h"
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

class PayoutsOverlay : public Object {
 public:
  explicit PayoutsOverlay(const GameType& type)
      : Object(OverlayName(type), &Pic(PicturesOf(type.pokertype).overlay)),
        pokertype_(type.pokertype),
        everyRowEarns_(ColumnsWhereEveryRowEarns(type.pokertype)) {
    takesTaps = true;
    depth = kOverlayDepth;
  }

  // The frame, and with it the lit column, is the bet of the moment the overlay was asked for.
  void OnCreate(Engine& e) override {
    SetFrame(PaytableFrameFor(static_cast<int>(e.state().bpl)));
    speed = kRiseSpeed;
    direction = kUp;
  }

  void OnUpdate(Engine& e) override {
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

    // What the multipliers do, under the table: at the top bet for every hand, and at bet 5
    // for the hands that earn one there too.
    const auto explain = [&](int line, Colour c, const std::string& text) {
      painter.Text(kFontButton, c, x + 480, y + TopFor(kFontButton, kPaytableExplainMiddles[line]),
                   text);
    };
    // The price of the top bet: its column's pays are bet 5's, so what the extra five coins buy
    // is the multipliers. Said in the lit colour when the table is at 10 a line.
    const Colour atTen = lit == PaytableFrameFor(10) ? kYellow : kWhite;
    explain(0, atTen, "BET 10 PAYS AS BET 5, TIMES THE LINE'S MULTIPLIER,");
    explain(1, atTen, "AND EVERY WIN EARNS A MULTIPLIER FOR THAT LINE'S NEXT HAND.");
    constexpr int kBetFiveColumn = 4;
    for (const PayRow& r : rows) {
      const LinePayment p = pay(r, kBetFiveColumn);
      if (p.next == 0) continue;
      explain(2, kPaytableTagColour,
              "AT BET 5 A " + std::string(HandName(r.category)) + " IS MULTIPLIED TOO, AND EARNS " +
                  NumberText(p.next) + "X.");
      break;
    }
  }

 private:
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
