// The log of mistakes in the save file: every figure of a mistake reads back as written, the
// section keeps only the newest fifty however many were logged, and a damaged slot ends the
// log there without losing the newer ones.
#include "save/mistake_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"

namespace velmora {
namespace {

// A mistake that unpacks without being refused: five different cards, a hold that differs from the
// best one, and a cost the callers give above zero. Tests that need a refusal start from it and
// spoil one thing.
Mistake Sample(double cost) {
  Mistake m;
  m.pokertype = 2;
  m.bpl = 10;
  m.lines = 3;
  m.multis = {12, 1, 7};
  m.dealt = {52, 1, 13, 27, 40};
  m.hold = 0b10011;
  m.best = 0;
  m.cost = cost;
  return m;
}

// The numbers of a sample mistake with one thing changed.
MistakeNumbers Packed(void (*change)(Mistake&)) {
  // The starting mistake is valid, so when the numbers are refused the cause can only be what
  // `change` did.
  Mistake m = Sample(1);
  change(m);
  return PackMistake(m);
}

void ExpectSame(const Mistake& a, const Mistake& b) {
  EXPECT_EQ(a.pokertype, b.pokertype);
  EXPECT_EQ(a.bpl, b.bpl);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.multis, b.multis);
  EXPECT_EQ(a.dealt, b.dealt);
  EXPECT_EQ(a.hold, b.hold);
  EXPECT_EQ(a.best, b.best);
  // Compared exactly, with no tolerance: a cost rounded on its way through the save text would
  // fail here.
  EXPECT_EQ(a.cost, b.cost);
}

TEST(MistakeLog, EveryFigureReadsBackAsWrittenAndNumbersNoHandCouldGiveAreRefused) {
  // The second sample sits at the edges: one line at the lowest bet, all five cards held (31), and
  // a best hold of 30 that differs from it by a single bit.
  Mistake one_line = Sample(0.0123456789);
  one_line.pokertype = 1;
  one_line.bpl = 1;
  one_line.lines = 1;
  one_line.multis = {1, 1, 1};
  one_line.hold = 31;
  one_line.best = 30;
  for (const Mistake& m : {Sample(5.25), one_line}) {
    Mistake back;
    ASSERT_TRUE(UnpackMistake(PackMistake(m), back));
    ExpectSame(back, m);
  }
  // The bad numbers below that are not made by Packed vary these good ones. "Play beyond its
  // digits" adds the product of all the digits' ranges, 395,952,128, which leaves the remainders
  // as they were, so only a check of the upper limit can refuse it.
  const MistakeNumbers good = PackMistake(Sample(5.25));
  Mistake ignored;
  const struct {
    const char* what;
    MistakeNumbers numbers;
  } bad[] = {
      {"a card twice", Packed([](Mistake& m) { m.dealt[4] = 52; })},
      {"no card", Packed([](Mistake& m) { m.dealt[2] = 0; })},
      {"a multiplier no badge shows", Packed([](Mistake& m) { m.multis[1] = 5; })},
      {"a bet per line of 6", Packed([](Mistake& m) { m.bpl = 6; })},
      {"the best hold kept", Packed([](Mistake& m) { m.best = m.hold; })},
      {"no cost", {good.cards, good.play, 0}},
      {"a cost that is no number", {good.cards, good.play, std::nan("")}},
      {"cards not whole", {good.cards + 0.5, good.play, 1}},
      {"play beyond its digits",
       {good.cards, good.play + 4.0 * 11 * 4 * 13 * 13 * 13 * 32 * 32, 1}},
      {"negative play", {good.cards, -good.play, 1}},
  };
  for (const auto& b : bad) EXPECT_FALSE(UnpackMistake(b.numbers, ignored)) << b.what;
}

struct Store {
  // Owned by `ini` through its unique_ptr; this plain pointer only lets a test see or preset the
  // text. It must stay declared before `ini`, whose initialiser uses it.
  MemoryTextStorage* text = new MemoryTextStorage;
  SimpleIniStore ini{std::unique_ptr<TextStorage>(text)};
  explicit Store(std::string initial = "") {
    if (!initial.empty()) text->text = initial;
  }
};

// Loads into a fresh store and an empty log, so what comes back can only have come from `text`.
MistakeLog ReadBack(const std::string& text) {
  Store store(text);
  MistakeLog log;
  store.ini.Open();
  ReadMistakeLog(store.ini, log);
  store.ini.Close();
  return log;
}

TEST(MistakeLog, TheSectionKeepsTheNewestFiftyAndADamagedSlotEndsTheLogThere) {
  MistakeLog log;
  Store store;
  // Saving after each of the 120 mistakes into the same store makes the later writes land on a
  // section that is already full.
  for (int n = 1; n <= 120; ++n) {
    log.Add(Sample(n));
    store.ini.Open();
    WriteMistakeLog(store.ini, log);
    store.ini.Close();
  }
  const std::string text = store.text->text.value_or("");
  // Matches three keys for each slot and the single count key "mistakes", so fifty slots give 151.
  const std::regex key("\\nmistake([0-9]+(cards|play|cost)|s) = ");
  const auto keys =
      std::distance(std::sregex_iterator(text.begin(), text.end(), key), std::sregex_iterator());
  EXPECT_EQ(keys, 3 * kMistakesKept + 1) << "the section stays the same size";

  const MistakeLog back = ReadBack(text);
  ASSERT_EQ(back.Kept(), kMistakesKept);
  EXPECT_EQ(back.logged, 120);
  for (int n = 0; n < kMistakesKept; ++n) ExpectSame(back.Newest(n), log.Newest(n));
  EXPECT_EQ(back.Newest(0).cost, 120);
  // Costs number the mistakes, so the oldest of the fifty kept is 120 - 50 + 1 = 71.
  EXPECT_EQ(back.Newest(kMistakesKept - 1).cost, 71);

  // The fourth newest damaged: the three newer ones stay, and are written whole again.
  const std::string slot = "mistake" + std::to_string(log.SlotOf(3) + 1) + "cards = ";
  std::string damaged = text;
  const std::size_t at = damaged.find(slot);
  ASSERT_NE(at, std::string::npos);
  // The minus sign turns the slot's cards negative, which no hand packs to. Older slots are
  // untouched, yet reading stops here.
  damaged.insert(at + slot.size(), "-");
  const MistakeLog kept = ReadBack(damaged);
  ASSERT_EQ(kept.Kept(), 3);
  for (int n = 0; n < 3; ++n) ExpectSame(kept.Newest(n), log.Newest(n));
  // A count that is not whole gives an empty log, as does an empty save below.
  EXPECT_EQ(ReadBack("[record]\nmistakes = 2.5\n").Kept(), 0);
  EXPECT_EQ(ReadBack("").Kept(), 0);
}

}  // namespace
}  // namespace velmora
