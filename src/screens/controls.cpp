#include "screens/controls.h"

#include "ads/interlude.h"
#include "play/game_objects.h"
#include "play/settlement.h"
#include "play/table.h"
#include "save/save_store.h"
#include "screens/screens.h"
#include "state/denominations.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

// The three bet controls differ only in when they take a tap and what the tap changes;
// each shows frame 0 exactly while it would take one.
struct BetControlKind {
  std::string_view name;
  PictureId picture;
  bool (*accepts)(const GlobalState& g);
  // Plays the control's sound and sets the new bet.
  void (*step)(Engine& e, GlobalState& g);
};

bool NoHandInProgress(const GlobalState& g) {
  return g.ispicking == 0;
}

bool BetBelowMaximum(const GlobalState& g) {
  return g.ispicking == 0 && !(g.lines == 3 && g.bpl == 10);
}

void StepBetPerLine(Engine& e, GlobalState& g) {
  g.bpl += 1;
  // There is no 6 per line: past 5 the bet jumps to 10, the bet that earns multipliers.
  if (g.bpl == 6) {
    g.bpl = 10;
    PlaySound(e, MaxedCreditts);
  } else {
    PlaySound(e, MenuSelect);
  }
  if (g.bpl > 10) g.bpl = 1;
}

void StepLines(Engine& e, GlobalState& g) {
  PlaySound(e, MenuSelect);
  g.lines += 1;
  if (g.lines > 3) g.lines = 1;
}

void MaximumBet(Engine& e, GlobalState& g) {
  PlaySound(e, MaxedCreditts);
  g.lines = 3;
  g.bpl = 10;
}

constexpr BetControlKind kBetPerLine{"BetPerLine", sBetPerLine, NoHandInProgress, StepBetPerLine};
constexpr BetControlKind kSelectLines{"SelectLines", sSelectLines, NoHandInProgress, StepLines};
constexpr BetControlKind kBetMax{"BetMax", sBetMax, BetBelowMaximum, MaximumBet};

class BetControl : public Object {
 public:
  explicit BetControl(const BetControlKind& kind)
      : Object(kind.name, &Pic(kind.picture)), kind_(kind) {
    takesTaps = true;
  }

  void OnUpdate(Engine& e) override { frame = kind_.accepts(e.state()) ? 0 : 1; }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (!kind_.accepts(g)) return;
    kind_.step(e, g);
    // Last, so that the next frame already shows the new bet on an empty table.
    ClearTable(e);
  }

 private:
  const BetControlKind& kind_;
};

// The denomination counts for money only from the next start of the table, when the balance
// is converted at the new value; here it is only chosen and stored.
class DenominationButton : public Object {
 public:
  DenominationButton(const Denomination& d, PictureId picture)
      : Object(d.button, &Pic(picture)), denomination_(d) {
    takesTaps = true;
  }

  void OnUpdate(Engine& e) override { frame = e.state().denom == denomination_.cents ? 0 : 1; }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (g.denom == denomination_.cents) return;
    PlaySound(e, MenuSelect);
    g.denom = denomination_.cents;
    SaveGroup(e.platform().ini, g, WriteGroup::kDenomination);
  }

 private:
  const Denomination& denomination_;
};

// In the order of the denominations' table.
constexpr PictureId kDenominationPictures[] = {sDenomination1,  sDenomination2,  sDenomination5,
                                               sDenomination10, sDenomination25, sDenomination50,
                                               sDenomination100};

constexpr int kSpeeds = 4;

// The dealing speed may change while the cards wait for holds: the draw reads it afresh.
class SpeedPick : public Object {
 public:
  SpeedPick() : Object("SpeedPick", &Pic(sSpeedPick)) { takesTaps = true; }

  void OnUpdate(Engine& e) override {
    const double speed = e.state().speedpick;
    if (speed >= 1 && speed <= kSpeeds) frame = speed - 1;
  }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (!(g.ispicking == 0 || g.stopped == stopped::kHolding)) return;
    PlaySound(e, MenuSelect);
    g.speedpick += 1;
    if (g.speedpick > kSpeeds) g.speedpick = 1;
    SaveGroup(e.platform().ini, g, WriteGroup::kSpeed);
  }
};

// The balance panel, which also switches the balance between credits and dollars.
class BlankCredit : public Object {
 public:
  BlankCredit() : Object("BlankCredit", &Pic(sBlankCredit)) {
    depth = 1;
    takesTaps = true;
  }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (g.ispicking != 0) return;
    PlaySound(e, MenuSelect);
    g.showcredits = g.showcredits == 0 ? 1 : 0;
  }
};

constexpr Sound kTableSounds[] = {WinningCountUp, WinningLongSong, CardShowingSound};

// The table may be left in the middle of a hand, which is then abandoned; only the advert
// interlude holds the player at the table until it is over.
void LeaveTable(Engine& e, bool withSound) {
  if (e.Find(kAdTransparentName) != nullptr) return;
  for (Sound s : kTableSounds)
    if (SoundPlaying(e, s)) StopSound(e, s);
  // A hand settled in this very frame has its win counted in the statistics already, but
  // not yet added to the balance; it would die with the screen.
  CreditPendingWin(e);
  if (withSound) PlaySound(e, MenuSelect);
  e.GoTo(MainMenu());
}

class HomeMenu : public Object {
 public:
  HomeMenu() : Object("HomeMenu", &Pic(sHomeMenu)) { takesTaps = true; }
  void OnTap(Engine& e) override { LeaveTable(e, true); }
};

}  // namespace

void CreateControl(Engine& e, const Placement& p) {
  switch (p.kind) {
    case Kind::SelectLines:
      e.Create<BetControl>(p.x, p.y, kSelectLines);
      break;
    case Kind::BetPerLine:
      e.Create<BetControl>(p.x, p.y, kBetPerLine);
      break;
    case Kind::BetMax:
      e.Create<BetControl>(p.x, p.y, kBetMax);
      break;
    case Kind::SpeedPick:
      e.Create<SpeedPick>(p.x, p.y);
      break;
    case Kind::HomeMenu:
      e.Create<HomeMenu>(p.x, p.y);
      break;
    case Kind::BlankCredit:
      e.Create<BlankCredit>(p.x, p.y);
      break;
    case Kind::Denomination:
      e.Create<DenominationButton>(p.x, p.y, Denominations()[p.index],
                                   kDenominationPictures[p.index]);
      break;
    default:
      break;
  }
}

void WatchBackKey(Engine& e) {
  if (e.BackPressed()) LeaveTable(e, false);
}

}  // namespace velmora
