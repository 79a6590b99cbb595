// The deal, the holds and the draw frame by frame: when each card lands, which presses and
// taps are taken in which state, and what the draw may and may not give a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_table::C;
using testing_table::Hand;
using testing_table::HandFrames;
using testing_table::Noted;
using testing_table::Notes;
using testing_table::PlayHand;
using testing_table::PlayToSettlement;
using testing_table::SetBet;
using testing_table::Table;

// Frames between placed cards at each dealing speed 1..4.
constexpr int kInterval[] = {0, 30, 15, 9, 3};

// The notes of frames first..last (counted as the notes count them).
Notes Window(const Notes& notes, std::int64_t first, std::int64_t last) {
  Notes out;
  for (const Noted& n : notes)
    if (n.frame >= first && n.frame <= last) out.push_back(n);
  return out;
}

void WatchHand(Table& t) {
  t.Watch({"stopped", "spin", "ispicking", "gameover", "alreadypicked", "drawwin1", "drawwin2",
           "drawwin3", "tempwin"});
  t.WatchSlots();
}

// Three lines at speed 2; the third dealt card repeats the first, the second card drawn for
// line 1 repeats one of its discards, and line 2 draws line 1's cards again.
class DealWorkedHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBet(t, 3, 1);
    ASSERT_EQ(t.g().speedpick, 2);
    t.Cards({13, 26, 13, 5, 31, 47, 39, 31, 12, 20, 39, 12, 20, 52, 48, 40});
    WatchHand(t);
  }
  Table t;
  static constexpr int I = kInterval[2];
};

TEST_F(DealWorkedHandTest, EveryCardAndStepLandsInItsFrame) {
  const auto deal = t.Press("DealSpin");
  t.RunUntil([&] { return t.g().tempwin != 0; });  // the preview
  EXPECT_EQ(t.now() - deal, 4 + 6 * I);
  // A dealt winner is announced on line 1's label while the player holds.
  ASSERT_NE(t.Find("WinRed1"), nullptr);
  EXPECT_EQ(t.Find("WinRed1")->ShownFrame(), 8);

  const auto hold = t.Press("AllCards6");
  EXPECT_EQ(t.Find("WinRed1"), nullptr);
  t.Press("AllCards7");
  for (auto [marker, card] :
       {std::pair{"HeldButton1", "AllCards6"}, {"HeldButton2", "AllCards7"}}) {
    ASSERT_NE(t.Find(marker), nullptr);
    EXPECT_EQ(t.Find(marker)->x, t.Find(card)->x + 60);
    EXPECT_EQ(t.Find(marker)->y, t.Find(card)->y + 138);
  }
  const auto draw = t.Press("DealSpin");
  t.RunUntil([&] { return t.g().drawwin3 != 0; });  // the settlement
  const auto settle = t.now();

  EXPECT_EQ(Window(t.Changes(deal), 0, hold - deal - 1),
            (Notes{{0, "spin=1"},
                   {0, "ispicking=1"},
                   {1 + I, "z1=13"},
                   {1 + 2 * I, "z2=26"},
                   {2 + 3 * I, "z3=5"},  // one frame late: 13 again was refused
                   {2 + 4 * I, "z4=31"},
                   {2 + 5 * I, "z5=47"},
                   {3 + 6 * I, "stopped=6"},
                   {4 + 6 * I, "drawwin1=8"},
                   {4 + 6 * I, "tempwin=2"}}));
  EXPECT_EQ(Window(t.Sounds(deal), 0, hold - deal - 1),
            (Notes{{0, "play MenuSelect"},
                   {1 + I, "play CardShowingSound"},
                   {1 + 2 * I, "play CardShowingSound"},
                   {2 + 3 * I, "play CardShowingSound"},
                   {2 + 4 * I, "play CardShowingSound"},
                   {2 + 5 * I, "play CardShowingSound"},
                   {4 + 6 * I, "stop CardShowingSound"},
                   {4 + 6 * I, "play InitialDrawWin"}}));

  const auto h = hold - draw;
  EXPECT_EQ(Window(t.Changes(draw, hold), h, settle - draw),
            (Notes{{h, "z6=13"},
                   {h, "z11=13"},
                   {h + 1, "z7=26"},
                   {h + 1, "z12=26"},
                   {0, "stopped=7"},
                   {0, "spin=2"},
                   {0, "drawwin1=0"},
                   {1, "alreadypicked=6"},
                   {1, "z3=0"},
                   {1, "z4=0"},
                   {1, "z5=0"},
                   {1, "z18=5"},
                   {1, "z19=31"},
                   {1, "z20=47"},
                   {2, "z3=39"},
                   {3 + I, "z4=12"},  // one frame late: 31 is a discard
                   {3 + 2 * I, "z5=20"},
                   {3 + 3 * I, "z8=39"},  // line 1's cards are no bar to line 2
                   {3 + 4 * I, "z9=12"},
                   {3 + 5 * I, "z10=20"},
                   {3 + 6 * I, "z13=52"},
                   {3 + 7 * I, "z14=48"},
                   {3 + 8 * I, "z15=40"},
                   {3 + 9 * I, "alreadypicked=0"},
                   {4 + 9 * I, "stopped=12"},
                   {5 + 9 * I, "drawwin1=7"},
                   {5 + 9 * I, "drawwin2=7"},
                   {5 + 9 * I, "drawwin3=7"},
                   {5 + 9 * I, "tempwin=9"}}));
  Notes drawSounds{{h, "play PickedCard"}, {h + 1, "play PickedCard"}, {0, "play MenuSelect"}};
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8})
    drawSounds.push_back({k == 0 ? 2 : 3 + k * I, "play CardShowingSound"});
  EXPECT_EQ(Window(t.Sounds(draw, hold), h, settle - draw), drawSounds);
  EXPECT_EQ(t.CardsLeft(), 0u);
}

// A press or hold tap that the state refuses leaves no trace: the hand hammered with them in
// every such frame runs exactly as the hand left alone.
Notes PlayWorkedHand(bool hammer) {
  Table t;
  SetBet(t, 3, 1);
  t.Cards({13, 26, 13, 5, 31, 47, 39, 31, 12, 20, 39, 12, 20, 52, 48, 40});
  WatchHand(t);
  t.Watch({"win", "credit", "speedpick"});
  // Runs a frame, hammered first; a wrongly taken press must not hammer on for ever.
  long frames = 0;
  const auto hammerAll = [&] {
    if (++frames > 1000) return false;
    if (hammer) {
      t.Tap("DealSpin");
      for (int k = 6; k <= 10; ++k) t.Tap("AllCards" + std::to_string(k));
    }
    return true;
  };
  const std::int64_t start = t.now();
  hammerAll();  // ready: holds are refused
  t.Press("DealSpin");
  GlobalState& g = t.g();
  // Dealing, up to the frame after the fifth card, when the next frame starts holding.
  while (g.stopped == 0 && (g.cardpicked != 0 || g.z[1] == 0) && hammerAll()) t.Run(1);
  t.RunUntil([&] { return g.stopped == 6; });
  t.Press("AllCards6");
  t.Press("AllCards7");
  t.Press("DealSpin");
  // Drawing, then settling up to the frame before the count-up's last step.
  Object* dealSpin = t.Find("DealSpin");
  while ((g.stopped == 7 || (g.stopped == 12 && (dealSpin->Armed(8) || g.tempwin - g.win > 1))) &&
         hammerAll())
    t.Run(1);
  EXPECT_LE(frames, 1000);
  t.FinishHand();
  if (hammer)  // finished: holds are refused
    for (int k = 6; k <= 10; ++k) t.Tap("AllCards" + std::to_string(k));
  t.Run(2);
  Notes all = t.Changes(start);
  for (const Noted& n : t.Sounds(start)) all.push_back(n);
  return all;
}

TEST(DealSequenceTest, PressesAndHoldTapsOutsideTheirStatesAreRefusedSilently) {
  const Notes calm = PlayWorkedHand(false);
  ASSERT_GT(calm.size(), 40u);
  EXPECT_EQ(PlayWorkedHand(true), calm);
}

// The button shows what a press would do: DEAL, animated, while a hand may start; DRAW while
// the player holds; a busy DRAW otherwise.
TEST(DealSequenceTest, TheButtonShowsWhatAPressWouldDo) {
  Table t;
  const Object& button = *t.Find("DealSpin");
  const auto shows = [&](PictureId picture, int frame, double frameSpeed) {
    return button.picture == &Pic(picture) && button.ShownFrame() == frame &&
           button.frameSpeed == frameSpeed;
  };
  t.Run(1);
  EXPECT_TRUE(shows(sDealSpin, 0, 0.1)) << "ready";
  // Nothing held; five new cards make two pair, so the count-up lasts two steps.
  t.Cards(
      {C(14, 0), C(14, 1), C(3, 2), C(5, 3), C(9, 0), C(2, 0), C(4, 1), C(8, 2), C(2, 1), C(4, 2)});
  t.Press("DealSpin");
  EXPECT_TRUE(shows(sDrawSpin, 1, 0)) << "dealing";
  t.RunUntil([&] { return t.g().stopped == 6; });
  t.Run(1);
  EXPECT_TRUE(shows(sDrawSpin, 0, 0)) << "holding";
  t.Press("DealSpin");
  EXPECT_TRUE(shows(sDrawSpin, 1, 0)) << "drawing";
  t.RunUntil([&] { return t.g().stopped == 12; });
  t.Run(2);
  EXPECT_TRUE(shows(sDrawSpin, 1, 0)) << "settling";
  t.FinishHand();
  EXPECT_TRUE(shows(sDealSpin, 0, 0.1)) << "finished";
  t.Run(10);
  EXPECT_TRUE(shows(sDealSpin, 1, 0.1)) << "finished, ten frames on";
}

// Holding starts one frame before the preview of the dealt hand. A DRAW in that frame still
// lets the preview run, but the settlement pays the final hand, here nothing, never the dealt
// two pair.
TEST(DealSequenceTest, ADrawBetweenTheStartOfHoldingAndThePreviewPaysOnlyTheFinalHand) {
  Table t;
  t.Cards({13, 26, 5, 31, 47, C(2, 0), C(4, 1), C(8, 2), C(11, 3), C(12, 0)});
  WatchHand(t);
  t.Press("DealSpin");
  t.RunUntil([&] { return t.g().z[5] != 0 && t.g().cardpicked == 0; });
  const auto draw = t.Press("DealSpin");
  EXPECT_EQ(t.g().stopped, 7);
  t.Run(1);
  EXPECT_EQ(t.Find("WinRed1"), nullptr);  // the dealt hand is not announced once drawing
  t.FinishHand();

  EXPECT_EQ(
      Window(t.Sounds(draw), 0, 1),
      (Notes{{0, "play MenuSelect"}, {1, "stop CardShowingSound"}, {1, "play InitialDrawWin"}}));
  const Notes changes = t.Changes(draw);
  EXPECT_EQ(Window(changes, 0, 1)[0], (Noted{0, "stopped=7"}));
  EXPECT_NE(std::find(changes.begin(), changes.end(), Noted{1, "drawwin1=8"}), changes.end());
  EXPECT_EQ(changes.back().what, "drawwin1=0");  // the settlement's own classification
  EXPECT_EQ(t.g().gooseeggs, 1);
  EXPECT_EQ(t.g().wins, 0);
  EXPECT_EQ(t.g().credit, 499.99);
}

struct SpeedCase {
  int taps;  // on SpeedPick while holding, from speed 2
  int interval;
};

class DrawSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(DrawSpeedTest, ASpeedChosenWhileHoldingPacesThatHandsDraw) {
  Table t;
  t.Cards({C(2, 0), C(4, 1), C(8, 2), C(11, 3), C(12, 0), 20, 21, 22, 23, 24});
  t.Watch({"z1", "z2", "z3", "z4", "z5"});
  t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 6; });
  for (int i = 0; i < GetParam().taps; ++i) t.Press("SpeedPick");
  const auto draw = t.Press("DealSpin");
  t.FinishHand();

  const int I = GetParam().interval;
  EXPECT_EQ(t.Changes(draw), (Notes{{1, "z1=0"},
                                    {1, "z2=0"},
                                    {1, "z3=0"},
                                    {1, "z4=0"},
                                    {1, "z5=0"},
                                    {2, "z1=20"},
                                    {2 + I, "z2=21"},
                                    {2 + 2 * I, "z3=22"},
                                    {2 + 3 * I, "z4=23"},
                                    {2 + 4 * I, "z5=24"}}));
}

INSTANTIATE_TEST_SUITE_P(DealSpeeds, DrawSpeedTest,
                         ::testing::Values(SpeedCase{1, kInterval[3]}, SpeedCase{2, kInterval[4]},
                                           SpeedCase{3, kInterval[1]}));

// Two lines holding an ace and a king; the replacements each line may and may not take.
struct DrawCase {
  const char* name;
  std::vector<int> drawn;
  std::vector<int> line1;  // slots 1..5 after the draw
  std::vector<int> line2;  // slots 6..10
  int refused;
};

class DrawRefusalTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRefusalTest, EachLineIsFilledFromTheUndealtCardsByItself) {
  const DrawCase& c = GetParam();
  Table t;
  SetBet(t, 2, 1);
  t.Watch({"stopped"});
  const HandFrames f = PlayToSettlement(t, {{13, 12, 17, 32, 47}, {1, 2}, c.drawn});
  std::vector<int> line1, line2;
  for (int s = 1; s <= 5; ++s) line1.push_back(static_cast<int>(t.g().z[s]));
  for (int s = 6; s <= 10; ++s) line2.push_back(static_cast<int>(t.g().z[s]));
  EXPECT_EQ(line1, c.line1);
  EXPECT_EQ(line2, c.line2);
  EXPECT_EQ(t.CardsLeft(), 0u);
  // Six cards I apart from the second frame after the press, the run's end one I later, and
  // one frame more for each refused card.
  constexpr int I = kInterval[2];
  EXPECT_EQ(t.Changes(f.draw).back(), (Noted{3 + 6 * I + c.refused, "stopped=12"}));
  int cardSounds = 0;
  for (const Noted& n : t.Sounds(f.draw)) cardSounds += n.what == "play CardShowingSound";
  EXPECT_EQ(cardSounds, 6);
}

INSTANTIATE_TEST_SUITE_P(DealRefusals, DrawRefusalTest,
                         ::testing::Values(DrawCase{"LineOneRefusesAHeldCard",
                                                    {13, 1, 2, 3, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    1},
                                           DrawCase{"LineOneRefusesADiscard",
                                                    {32, 1, 2, 3, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    1},
                                           DrawCase{"LineOneRefusesItsOwnDrawnCard",
                                                    {1, 1, 2, 2, 3, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    2},
                                           DrawCase{"LineTwoRefusesItsHeldCopy",
                                                    {1, 2, 3, 12, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    1},
                                           DrawCase{"LineTwoRefusesLineOnesDiscard",
                                                    {1, 2, 3, 47, 17, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    2},
                                           DrawCase{"LineTwoRefusesItsOwnDrawnCard",
                                                    {1, 2, 3, 4, 4, 5, 6},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 4, 5, 6},
                                                    1},
                                           DrawCase{"LineTwoTakesLineOnesDrawnCards",
                                                    {1, 2, 3, 3, 2, 1},
                                                    {13, 12, 1, 2, 3},
                                                    {13, 12, 3, 2, 1},
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DealSequenceTest, AllFiveHeldDrawsNothingAndSettlesTwoFramesAfterThePress) {
  Table t;
  SetBet(t, 3, 1);
  t.Watch({"stopped", "drawwin1", "drawwin2", "drawwin3"});
  const std::vector<int> dealt{C(5, 0), C(5, 1), C(9, 2), C(9, 3), C(14, 0)};  // two pair
  const HandFrames f = PlayToSettlement(t, {dealt, {1, 2, 3, 4, 5}, {30}});
  t.Run(1);
  EXPECT_EQ(t.Changes(f.draw), (Notes{{0, "stopped=7"},
                                      {0, "drawwin1=0"},
                                      {1, "stopped=12"},
                                      {2, "drawwin1=8"},
                                      {2, "drawwin2=8"},
                                      {2, "drawwin3=8"}}));
  EXPECT_EQ(t.CardsLeft(), 1u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(t.g().z[k], dealt[k - 1]);
    EXPECT_EQ(t.g().z[5 + k], dealt[k - 1]);
    EXPECT_EQ(t.g().z[10 + k], dealt[k - 1]);
    EXPECT_EQ(t.g().z[15 + k], 0);
  }
  EXPECT_EQ(t.g().tempwin, 6);
}

// Holding copies the card into every line, played or not; only the played lines are drawn,
// shown and classified. The copies are two aces, a pay if they were ever classified.
class HoldCopiesTest : public ::testing::TestWithParam<int> {};

TEST_P(HoldCopiesTest, OnlyThePlayedLinesAreFilledShownAndClassified) {
  const int lines = GetParam();
  Table t;
  SetBet(t, lines, 1);
  const std::vector<int> drawn{C(3, 0), C(7, 1), C(9, 2), C(3, 1), C(7, 2),
                               C(9, 3), C(3, 2), C(7, 3), C(9, 0)};
  t.Cards({C(14, 0), C(14, 1), C(5, 2), C(6, 3), C(11, 0)});
  t.Cards(std::vector<int>(drawn.begin(), drawn.begin() + 3 * lines));
  t.Cards({C(2, 3)});  // a card no line must take
  t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 6; });
  t.Press("AllCards6");
  t.Press("AllCards7");
  for (int slot : {6, 7, 11, 12}) EXPECT_EQ(t.g().z[slot], slot % 5 == 1 ? 13 : 26);
  t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 12; });
  EXPECT_EQ(t.CardsLeft(), 1u);
  t.Run(1);

  GlobalState& g = t.g();
  for (int line = 2; line <= 3; ++line) {
    const int first = 5 * (line - 1) + 1;
    EXPECT_EQ(g.z[first], 13);
    EXPECT_EQ(g.z[first + 1], 26);
    for (int s = first + 2; s < first + 5; ++s)
      EXPECT_EQ(g.z[s] != 0, line <= lines) << "line " << line << " slot " << s;
    EXPECT_EQ(g.*Line(line).drawwin != 0, line <= lines) << "line " << line;
  }
  for (int index : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) {
    const int line = index <= 5 ? 2 : 3;
    const Object* card = t.Find("AllCards" + std::to_string(index));
    if (line > lines) {
      EXPECT_EQ(card->ShownFrame(), 53) << "AllCards" << index;
    } else {
      EXPECT_EQ(card->ShownFrame(), g.z[5 * (line - 1) + (index - 1) % 5 + 1]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DealLines, HoldCopiesTest, ::testing::Values(1, 2, 3));

struct MultiplierSoundCase {
  double multi1, multi2, multi3;
  const char* sound;  // "" for none
};

class DealMultiplierSoundTest : public ::testing::TestWithParam<MultiplierSoundCase> {};

TEST_P(DealMultiplierSoundTest, OneSoundAtMostForTheHighestMultiplierOfAnyLine) {
  const MultiplierSoundCase& c = GetParam();
  Table t;  // one line: lines 2 and 3 count all the same
  t.g().next1 = c.multi1;
  t.g().next2 = c.multi2;
  t.g().next3 = c.multi3;
  const auto deal = t.Press("DealSpin");
  t.Run(1);
  const Notes expected = *c.sound == 0 ? Notes{} : Notes{{1, std::string("play ") + c.sound}};
  EXPECT_EQ(Window(t.Sounds(deal), 1, 1), expected);
}

INSTANTIATE_TEST_SUITE_P(DealMultipliers, DealMultiplierSoundTest,
                         ::testing::Values(MultiplierSoundCase{1, 1, 1, ""},
                                           MultiplierSoundCase{2, 1, 1, "Multi2_3"},
                                           MultiplierSoundCase{1, 3, 1, "Multi2_3"},
                                           MultiplierSoundCase{1, 1, 4, "Multi4_8"},
                                           MultiplierSoundCase{8, 3, 1, "Multi4_8"},
                                           MultiplierSoundCase{2, 1, 12, "Multi10_12"},
                                           MultiplierSoundCase{1, 10, 7, "Multi10_12"}));

}  // namespace
}  // namespace velmora
