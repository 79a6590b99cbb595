#include "play/win_labels.h"

#include <string>

#include "play/card_objects.h"
#include "play/game_objects.h"
#include "play/table_places.h"
#include "state/hand_stage.h"
#include "state/money.h"

namespace velmora {

namespace {

// The window of the label picture the pay is written in.
constexpr double kPayWindowWidth = 236 - 22;

struct LabelKind {
  std::string_view name;
  PictureId picture;
  int middleCard;  // the card object that shows the line's third card
};

constexpr LabelKind kLabels[4] = {
    {"", sWinRed, 0}, {"WinRed1", sWinRed, 8}, {"WinBlue2", sWinBlue, 3}, {"WinSky3", sWinSky, 13}};

class WinLabel : public Object {
 public:
  WinLabel(std::string_view name, int line)
      : Object(name, &Pic(kLabels[line].picture)), line_(line) {}

  void OnCreate(Engine& e) override {
    frame = e.state().*Line(line_).drawwin;
    frameSpeed = 0;
  }

  void OnDraw(Engine& e, Painter& painter) override {
    Object::OnDraw(e, painter);
    const GlobalState& g = e.state();
    const LineFields& f = Line(line_);
    // While the player holds, line 1's label shows the dealt hand's pay.
    const double pay = (line_ == 1 && g.stopped == stopped::kHolding) ? g.tempwin : g.*f.amount;
    const std::string text =
        NumberText(g.*f.multi) + " x " + NumberText(g.*f.payout) + " = " + NumberText(pay);
    // Inside the label's window, whatever the pay: 12 x 4000 = 48000 is shrunk to fit.
    painter.FittedText(2, kYellow, x, y - 6, text, kPayWindowWidth);
  }

 private:
  int line_;
};

// The label's middle, from its card's corner.
constexpr double kAcross = 60, kDown = 95;

void Create(Engine& e, std::string_view name, int line) {
  const Object* card = e.Find(CardName(kLabels[line].middleCard));
  if (card == nullptr) return;
  e.Create<WinLabel>(card->x + kAcross, card->y + kDown, name, line);
}

}  // namespace

Box WinLabelBox(int line) {
  const PictureInfo& label = Pic(kLabels[line].picture);
  const double left = CardLeft(2) + kAcross - label.originX;
  const double top = LineTop(line) + kDown - label.originY;
  return {left, top, left + label.width, top + label.height};
}

std::string_view WinLabelName(int line) {
  return kLabels[line].name;
}

void CreateWinLabel(Engine& e, int line) {
  Create(e, kLabels[line].name, line);
}

// The dealt winner stands where the settlement puts line 1's label, and is line 1's label.
void ShowDealtWinner(Engine& e) {
  Create(e, kLabels[1].name, 1);
}

void RemoveDealtWinner(Engine& e) {
  e.RemoveNamed(kLabels[1].name);
}

}  // namespace velmora
