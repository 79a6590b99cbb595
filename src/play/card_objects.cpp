#include "play/card_objects.h"

#include "play/game_objects.h"
#include "play/win_labels.h"
#include "state/hand_stage.h"

namespace velmora {

namespace {

constexpr std::string_view kCardNames[] = {"",           "AllCards1",  "AllCards2",  "AllCards3",
                                           "AllCards4",  "AllCards5",  "AllCards6",  "AllCards7",
                                           "AllCards8",  "AllCards9",  "AllCards10", "AllCards11",
                                           "AllCards12", "AllCards13", "AllCards14", "AllCards15"};
constexpr std::string_view kHeldNames[] = {
    "", "HeldButton1", "HeldButton2", "HeldButton3", "HeldButton4", "HeldButton5"};

constexpr int kInactiveLineFrame = 53;

}  // namespace

int HeldPlaces(const GlobalState& g) {
  int hold = 0;
  for (int k = 1; k <= 5; ++k)
    if (g.z[5 + k] != 0) hold |= 1 << (k - 1);
  // Places 1 and 3 held give 1 | 4 = 5.
  return hold;
}

std::string_view CardName(int index) {
  return kCardNames[index];
}
std::string_view HeldButtonName(int position) {
  return kHeldNames[position];
}

// Objects 1..5 show line 2, 6..10 line 1 and 11..15 line 3.
int CardObject::LineOf(int index) {
  return index <= 5 ? 2 : index <= 10 ? 1 : 3;
}
int CardObject::PositionOf(int index) {
  return (index - 1) % 5 + 1;
}
int CardObject::SlotOf(int index) {
  return (LineOf(index) - 1) * 5 + PositionOf(index);
}

CardObject::CardObject(int index) : Object(kCardNames[index], &Pic(sCard)), index_(index) {
  takesTaps = LineOf(index) == 1;
}

void CardObject::OnUpdate(Engine& e) {
  const GlobalState& g = e.state();
  const int line = LineOf(index_);
  if (line > g.lines) {
    frame = kInactiveLineFrame;
  } else {
    // The slot's value is itself the frame number, so an emptied slot shows frame 0.
    frame = g.z[SlotOf(index_)];
  }
}

void CardObject::OnTap(Engine& e) {
  GlobalState& g = e.state();
  if (g.stopped != stopped::kHolding) return;
  PlaySound(e, PickedCard);
  RemoveDealtWinner(e);
  const int k = PositionOf(index_);
  // A copy matching the card means it is held already, so this tap releases it: both copies and
  // the marker go together, or the place would still count as held.
  if (g.z[5 + k] == g.z[k] || g.z[10 + k] == g.z[k]) {
    g.z[5 + k] = 0;
    g.z[10 + k] = 0;
    e.RemoveNamed(kHeldNames[k]);
  } else {
    // The copies go into lines 2 and 3 whatever is played: slot 5 + k is also the hold mark.
    g.z[5 + k] = g.z[k];
    g.z[10 + k] = g.z[k];
    e.Create<PlainObject>(x + 60, y + 138, kHeldNames[k], sHeldButton);
  }
}

}  // namespace velmora
