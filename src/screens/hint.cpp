#include "screens/hint.h"

#include <memory>
#include <string>

#include "art/fonts.h"
#include "play/card_objects.h"
#include "play/game_objects.h"
#include "rules/completion_tables.h"
#include "rules/long_run_holds.h"
#include "screens/game_layout.h"
#include "screens/hold_ranking.h"
#include "state/game_types.h"
#include "state/hand_stage.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr std::string_view kHintName = "Hint";

constexpr std::string_view kMarkNames[] = {"",          "HintMark1", "HintMark2",
                                           "HintMark3", "HintMark4", "HintMark5"};

// The marks stand over the cards of line 1, AllCards6 .. AllCards10.
constexpr int kFirstLineOneCard = 6;
constexpr int kMarkDepth = -1;

constexpr Colour kHintColour = 0x6ee63c;  // blue-green-red: a bright green

class HintButton : public Object {
 public:
  HintButton() : Object(kHintName, &Pic(sHint)) { takesTaps = true; }

  void OnCreate(Engine& e) override {
    GlobalState& g = e.state();
    const int type = static_cast<int>(g.pokertype);
    if (FindGameType(type) == nullptr) return;
    auto& slot = g.holdTables[type];
    if (slot == nullptr) slot = std::make_shared<CompletionTables>();
    tables_ = slot;
    tables_->Prepare(type);
  }

  void OnUpdate(Engine& e) override {
    const GlobalState& g = e.state();
    if (tables_ != nullptr && !tables_->Ready())
      tables_->PrepareSlice(CompletionTables::kFrameBudget);
    frame = Accepts(g) ? 0 : 1;
    // A hold tap or the DRAW press takes the advice away.
    if (showing_ && (g.stopped != stopped::kHolding || HeldPlaces(g) != holdWhenShown_)) Clear(e);
  }

  // The tables are made a slice a frame, so that no frame stalls: a sleeping host would make
  // them all at once on waking.
  std::int64_t StillFor(const Engine&) const override {
    return tables_ != nullptr && !tables_->Ready() ? 0 : kStillForever;
  }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (!Accepts(g)) return;
    PlaySound(e, MenuSelect);
    // Asked again, the hint ranks every hold; a third time puts the ranking away.
    if (showing_) {
      if (HoldRankingShown(e)) {
        HideHoldRanking(e);
      } else {
        ShowHoldRanking(e, TableRanking(holds_, DealOnTable(g).dealt, holdWhenShown_, stake_));
      }
      return;
    }
    const LongRunHolds holds = TableLongRunHolds(*tables_, g);
    holds_ = holds;
    best_ = holds.best;
    now_ = holds.now[best_];
    later_ = holds.later[best_];
    counts_later_ = holds.counts_later;
    stake_ = g.lines * g.bpl;
    holdWhenShown_ = HeldPlaces(g);
    showing_ = true;
    MarkHold(e, best_, kMarkNames);
  }

  void OnDraw(Engine& e, Painter& painter) override {
    Object::OnDraw(e, painter);
    if (!showing_) return;
    const Spot at = HintTextSpot(e.view());
    painter.FittedText(kFontTiny, kHintColour, at.x, at.y, Advice(), HintTextWidth(e.view()));
  }

  bool showing() const { return showing_; }

 private:
  bool Accepts(const GlobalState& g) const {
    // The null test must come before the calls through tables_. The type is compared too, so
    // tables for another game are not used for this hand.
    return g.stopped == stopped::kHolding && tables_ != nullptr && tables_->Ready() &&
           tables_->pokertype() == static_cast<int>(g.pokertype);
  }

  // What the hold pays on this hand on average, all active lines together, and, where the
  // multipliers it may earn are worth a hundredth to show, what they add over the hands after
  // if play goes on at this bet on these lines; beside the stake, to weigh them against.
  std::string Advice() const {
    const std::string what = best_ == 0 ? "DRAW FIVE: " : "BEST HOLD: ";
    const std::string stake = ", STAKE " + NumberText(stake_);
    // At 5 a line only a royal flush earns a multiplier, and most holds cannot make one.
    if (!counts_later_ || later_ < kLeastShown)
      return what + "AVERAGE " + NumberText(now_) + " CREDITS" + stake;
    return what + "AVERAGE " + NumberText(now_) + " NOW + " + NumberText(later_) +
           " FROM MULTIPLIERS" + stake;
  }

  void Clear(Engine& e) {
    showing_ = false;
    HideHoldRanking(e);
    ClearHoldMarks(e, kMarkNames);
  }

  std::shared_ptr<CompletionTables> tables_;
  LongRunHolds holds_;
  bool showing_ = false;
  int best_ = 0;
  double now_ = 0;
  double later_ = 0;
  bool counts_later_ = false;
  double stake_ = 0;
  int holdWhenShown_ = 0;
};

}  // namespace

void MarkHold(Engine& e, int hold, HoldMarkNames names) {
  for (int k = 1; k <= 5; ++k) {
    // Hold 5 is binary 00101: k = 1 and k = 3 pass, which marks cards 6 and 8.
    if ((hold >> (k - 1) & 1) == 0) continue;
    const Object* card = e.Find(CardName(kFirstLineOneCard + k - 1));
    if (card == nullptr) continue;
    e.Create<PlainObject>(card->x + 60, card->y, names[k], sHintMark, kMarkDepth);
  }
}

void ClearHoldMarks(Engine& e, HoldMarkNames names) {
  for (int k = 1; k <= 5; ++k) e.RemoveNamed(names[k]);
}

void CreateHintButton(Engine& e, double x, double y) {
  e.Create<HintButton>(x, y);
}

bool HintAdviceShown(const Engine& e) {
  // The cast gives null for a missing object as well as for one of another type, and both count as
  // no advice.
  const auto* hint = dynamic_cast<const HintButton*>(e.Find(kHintName));
  return hint != nullptr && hint->showing();
}

}  // namespace velmora
