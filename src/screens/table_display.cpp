#include "screens/table_display.h"

#include <cmath>
#include <string>

#include "art/fonts.h"
#include "play/game_objects.h"
#include "screens/trainer.h"
#include "state/hand_stage.h"
#include "state/money.h"

namespace velmora {

namespace {

struct TextSpot {
  int font;
  Colour colour;
  double x;
  double y;
  // The width of the panel or window the text stands in: every figure the game can hold is
  // shrunk to fit inside it, never cut. 0 for texts that always fit.
  double fit = 0;
};

// The panels' insides: the balance panel is 156 wide, the win and bet panels 110, the
// denomination window 76, the lines and bet-per-line windows 60, less a rim each side.
constexpr TextSpot kDenominationSpot{kFontReadout, kGreen, 760, 519, 70};
constexpr TextSpot kBalanceSpot{kFontBalance, kYellow, 878, 516, 144};
constexpr TextSpot kBetSpot{kFontReadout, kYellow, 199, 519, 98};
constexpr TextSpot kWinSpot{kFontReadout, kYellow, 79, 519, 98};
constexpr TextSpot kLinesSpot{kFontReadout, kYellow, 634, 556};
constexpr TextSpot kBplSpot{kFontReadout, kYellow, 764, 556};
constexpr TextSpot kGameNameSpot{kFontGameName, kWhite, 360, 560};
constexpr TextSpot kHoldPromptSpot{kFontPrompt, kWhite, 480, 497};
constexpr TextSpot kGameOverSpot{kFontReadout, kWhite, 878, 554};
constexpr TextSpot kWinnerSpot{kFontReadout, kGreen, 80, 554};

// The second line of a two-line text stands one prompt-font line lower.
constexpr double kPromptLineStep = 21;
constexpr double kNextMarkLineStep = 16;

// Each line's "NEXT" "HAND" mark, beside the place where its badge is created.
constexpr TextSpot kNextMarkSpots[4] = {{},
                                        {kFontPrompt, kYellow, 50, 334},
                                        {kFontPrompt, kYellow, 50, 169},
                                        {kFontPrompt, kYellow, 50, 4}};

constexpr double kBetPerLineWithMultipliers = 10;

// Each line's multiplier in force stands beside its line's number on the felt (the tag at
// x 50, 76 pixels below the top of the line's cards), left of the column the badges fall in.
constexpr double kLineMultiplierX = 95;
constexpr double kLineTagBelowLineTop = 76;
// Below 10 a line a multiplier pays nothing but a royal flush at 5, so it is shown dimmed.
constexpr Colour kIdleMultiplier = 0xb8a088;

void Put(Painter& painter, const TextSpot& at, const std::string& text, double below = 0) {
  if (at.fit > 0) {
    painter.FittedText(at.font, at.colour, at.x, at.y + below, text, at.fit);
  } else {
    painter.Text(at.font, at.colour, at.x, at.y + below, text);
  }
}

std::string DenominationText(double denom) {
  if (denom == 100) return "$1";
  std::string text = NumberText(denom);
  text += "¢";
  return text;
}

std::string BalanceText(const GlobalState& g) {
  if (g.showcredits == 1) return NumberText(g.credits);
  std::string text = "$";
  text += NumberText(g.credit);
  return text;
}

// The sign's calm form, shown at every bet per line but the one that earns multipliers.
class CardSuperTimesPay1 : public Object {
 public:
  CardSuperTimesPay1() : Object("CardSuperTimesPay1", &Pic(sCardSuperTimesPay1)) {}
  void OnCreate(Engine&) override { frameSpeed = 0.1; }
  void OnUpdate(Engine& e) override;
};

// The lit form. Turning back to the calm form skips its creation step, so the sign keeps this
// form's quicker animation from then on.
class CardSuperTimesPay2 : public Object {
 public:
  CardSuperTimesPay2() : Object("CardSuperTimesPay2", &Pic(sCardSuperTimesPay2)) {}
  void OnCreate(Engine&) override { frameSpeed = 0.2; }
  void OnUpdate(Engine& e) override {
    if (e.state().bpl != kBetPerLineWithMultipliers) e.TurnInto<CardSuperTimesPay1>(*this, false);
  }
};

void CardSuperTimesPay1::OnUpdate(Engine& e) {
  if (e.state().bpl == kBetPerLineWithMultipliers) e.TurnInto<CardSuperTimesPay2>(*this, true);
}

// BlankWin and BlankBet: read-out windows drawn over the felt and under the numbers.
class Panel : public PlainObject {
 public:
  Panel(std::string_view name, PictureId picture) : PlainObject(name, picture) {}
  void OnCreate(Engine&) override { depth = 1; }
};

}  // namespace

void CreateDisplayObject(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::Sign:
      e.Create<CardSuperTimesPay1>(p.x, p.y);
      break;
    case Kind::BlankWin:
      e.Create<Panel>(p.x, p.y, "BlankWin", sBlankWin);
      break;
    case Kind::BlankBet:
      e.Create<Panel>(p.x, p.y, "BlankBet", sBlankBet);
      break;
    default:
      break;
  }
}

namespace {

// While a hand is played, the multiplier each played line carries into it, so the player knows
// it from the deal on, before the badge that shows it has come to rest.
void DrawLineMultipliers(const GlobalState& g, Painter& painter) {
  if (g.spin == 0) return;
  for (int line = 1; line <= g.lines && line <= 3; ++line) {
    const double multi = g.*Line(line).multi;
    if (multi <= 1) continue;
    const Colour colour = g.bpl == kBetPerLineWithMultipliers ? kYellow : kIdleMultiplier;
    painter.Text(kFontReadout, colour, kLineMultiplierX,
                 std::round(TextTopFor(kFontReadout, LineTop(line) + kLineTagBelowLineTop)),
                 NumberText(multi) + "X");
  }
}

void DrawHandEndTexts(const GlobalState& g, Painter& painter) {
  if (g.stopped != stopped::kDrawn) return;
  Put(painter, kGameOverSpot, "GAME OVER");
  if (g.win > 0) Put(painter, kWinnerSpot, "WINNER!");
  for (int line = 1; line <= 3; ++line) {
    if (g.*Line(line).next <= 1) continue;
    Put(painter, kNextMarkSpots[line], "NEXT");
    Put(painter, kNextMarkSpots[line], "HAND", kNextMarkLineStep);
  }
}

}  // namespace

void DrawTableReadouts(Engine& e, Painter& painter) {
  GlobalState& g = e.state();
  Put(painter, kDenominationSpot, DenominationText(g.denom));
  Put(painter, kBalanceSpot, BalanceText(g));
  // The read-out brings the total bet up to date, so a change of lines or bet per line shows
  // from the first frame drawn after it; an accepted DEAL sets it too, from the same two.
  g.bet = g.lines * g.bpl;
  Put(painter, kBetSpot, NumberText(g.bet));
  Put(painter, kWinSpot, NumberText(g.win));
  Put(painter, kLinesSpot, NumberText(g.lines));
  Put(painter, kBplSpot, NumberText(g.bpl));
  Put(painter, kGameNameSpot, g.pokergame);
  if (g.stopped == stopped::kHolding && !TrainerAdviceShown(e)) {
    Put(painter, kHoldPromptSpot, "SELECT CARDS TO HOLD");
    Put(painter, kHoldPromptSpot, "THEN PRESS DRAW", kPromptLineStep);
  }
  DrawHandEndTexts(g, painter);
  DrawLineMultipliers(g, painter);
}

}  // namespace velmora
