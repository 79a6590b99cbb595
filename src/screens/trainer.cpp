#include "screens/trainer.h"

#include <string>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/card_objects.h"
#include "play/game_objects.h"
#include "rules/completion_tables.h"
#include "rules/long_run_holds.h"
#include "save/record_store.h"
#include "screens/hint.h"
#include "state/hand_stage.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kAdviceName = "TrainerAdvice";
constexpr std::string_view kMarkNames[] = {
    "", "TrainerMark1", "TrainerMark2", "TrainerMark3", "TrainerMark4", "TrainerMark5"};
constexpr int kAdviceDepth = -2;

// The tables the hint prepares for the table's game type, once they are ready.
const CompletionTables* ReadyTables(const GlobalState& g) {
  const int type = static_cast<int>(g.pokertype);
  if (type < 1 || type > kGameTypeCount || g.holdTables[type] == nullptr) return nullptr;
  const CompletionTables& tables = *g.holdTables[type];
  return tables.Ready() && tables.pokertype() == type ? &tables : nullptr;
}

std::string CreditsText(double credits) {
  const std::string figure = NumberText(credits);
  return figure + (figure == "1" ? " CREDIT" : " CREDITS");
}

// One line over the middle row of cards, and the best hold marked on line 1; both go as soon
// as the hold changes or the draw begins.
class TrainerAdvice : public Object {
 public:
  TrainerAdvice(int hold, int best, double more)
      : Object(kAdviceName), hold_(hold), best_(best), more_(more) {
    depth = kAdviceDepth;
    drawnUncut = true;
  }

  int hold() const { return hold_; }

  void OnUpdate(Engine& e) override {
    const GlobalState& g = e.state();
    if (g.stopped != stopped::kHolding || HeldPlaces(g) != hold_) {
      ClearHoldMarks(e, kMarkNames);
      e.Remove(*this);
    }
  }

  // The one line of advice, in two rows broken after its dash: at a size a phone can read
  // it is wider than the cards.
  // Drawn whole where the middle line's cards show: on a table cut into pieces the win labels
  // have pieces of their own over those cards, which would pull a line of it away.
  void OnDraw(Engine& e, Painter& p) override {
    constexpr double kLeft = 210, kTop = 216, kHeight = 68;
    const Point at = e.view().Shown(kLeft, kTop);
    const double x = at.x, top = at.y, middle = x + 539 - kLeft;
    p.FillRoundRect(x, top, 658, kHeight, 10, Rgb(8, 12, 30), 0.9);
    p.StrokeRoundRect(x + 0.5, top + 0.5, 657, kHeight - 1, 10, 2, Rgb(60, 230, 110));
    // Drawing five marks nothing, so it is named as the hint names it.
    const std::string_view best = best_ == 0 ? "DRAW FIVE" : "BEST HOLD";
    CentredText(p, kFontLabel, Rgb(255, 226, 80), middle, top + 21,
                std::string(best) + " IS WORTH " + CreditsText(more_) + " MORE \u2014");
    CentredText(p, kFontLabel, kWhite, middle, top + 47, "DRAW AGAIN TO KEEP YOURS");
  }

 private:
  int hold_;
  int best_;
  double more_;
};

class TrainerSwitch : public Object {
 public:
  TrainerSwitch() : Object("TrainerSwitch", &Pic(sMenuTrainer)) { takesTaps = true; }
  void OnUpdate(Engine& e) override { frame = e.state().trainer == 1 ? 1 : 0; }
  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    PlaySound(e, MenuSelect);
    g.trainer = g.trainer == 1 ? 0 : 1;
    SaveTrainer(e.platform().ini, g);
    frame = g.trainer == 1 ? 1 : 0;
  }
};

}  // namespace

bool HoldBackTheDraw(Engine& e) {
  GlobalState& g = e.state();
  HoldJudgement& j = g.record.pending;
  j = {};
  const CompletionTables* tables = ReadyTables(g);
  if (tables == nullptr) return false;
  // The hint's own worths: this hand's pay and what the multipliers a hold earns add.
  const LongRunHolds holds = TableLongRunHolds(*tables, g);
  j.judged = true;
  j.hold = HeldPlaces(g);
  j.best = holds.best;
  j.value = holds.Worth(j.hold);
  j.bestValue = holds.Worth(holds.best);
  j.stake = g.lines * g.bpl;
  const TableDeal deal = DealOnTable(g);
  j.hand.pokertype = static_cast<int>(g.pokertype);
  j.hand.bpl = static_cast<int>(g.bpl);
  j.hand.lines = deal.lines;
  for (int line = 0; line < 3; ++line)
    j.hand.multis[line] = line < deal.lines ? deal.multis[line] : 1;
  for (int k = 0; k < 5; ++k) j.hand.dealt[k] = deal.dealt[k];

  const double more = j.bestValue - j.value;
  // A hold within half a hundredth of the best would read "0 CREDITS MORE".
  if (g.trainer != 1 || more < kLeastShown) return false;
  // Told once, the player may keep the hold: the second press draws.
  if (const auto* told = dynamic_cast<const TrainerAdvice*>(e.Find(kAdviceName));
      told != nullptr && told->hold() == j.hold)
    return false;
  e.RemoveNamed(kAdviceName);
  e.Create<TrainerAdvice>(0, 0, j.hold, j.best, more);
  ClearHoldMarks(e, kMarkNames);
  MarkHold(e, j.best, kMarkNames);
  // Held back, the press is not judged: the hand is weighed when it is drawn.
  j = {};
  return true;
}

bool TrainerAdviceShown(const Engine& e) {
  return e.Find(kAdviceName) != nullptr;
}

void CreateTrainerSwitch(Engine& e, double x, double y) {
  e.Create<TrainerSwitch>(x, y);
}

}  // namespace velmora
