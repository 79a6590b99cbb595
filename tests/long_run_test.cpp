// Twenty thousand hands of random play through the whole game, with the books kept alongside
// in whole cents: every money figure, every count and the save file must agree to the cent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "rules/classifier.h"
#include "rules/pay_tables.h"
#include "save/save_store.h"
#include "state/denominations.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_table::Table;

constexpr int kHands = 20000;

// What the game must show, worked out from the cards on the table alone.
struct Books {
  std::int64_t balance = 50000;  // cents, the first launch's grant
  std::int64_t overall = 0;
  std::array<std::int64_t, 4> perGame{};  // by game type 1..3
  std::int64_t bestwin = 0;
  std::int64_t wagered = 0;
  std::int64_t won = 0;
  int grants = 0;
  int spins = 0, wins = 0, gooseeggs = 0, royals = 0, fours = 0;
  int denom = 1;                        // cents a credit at this visit to the table
  int chosenDenom = 1;                  // takes effect at the next visit
  std::array<int, 4> next{1, 1, 1, 1};  // by line 1..3
};

double Dollars(std::int64_t cents) {
  return static_cast<double>(cents) / 100;
}

class LongRun {
 public:
  LongRun() : random_(20260117) {
    // The fastest speed, kept in the save file from here on.
    t_.Press("SpeedPick");
    t_.Press("SpeedPick");
  }

  // Plays one hand; false (with a failure reported) as soon as the game and the books differ.
  bool PlayHand(int hand) {
    hand_ = hand;
    t_.Forget();
    ChangeTable();
    GlobalState& g = t_.g();
    const int lines = static_cast<int>(g.lines);
    const int bpl = static_cast<int>(g.bpl);
    const int pokertype = static_cast<int>(g.pokertype);

    // The deal: a refill below 50 dollars, then the stake.
    if (books_.balance < 5000) {
      books_.balance += 50000;
      ++books_.grants;
    }
    const std::int64_t stake = std::int64_t{lines} * bpl * books_.denom;
    books_.balance -= stake;
    books_.overall -= stake;
    books_.perGame[pokertype] -= stake;
    books_.wagered += stake;
    ++books_.spins;
    std::array<int, 4> multi = books_.next;
    books_.next = {1, 1, 1, 1};
    t_.Press("DealSpin");
    if (!Same("credit after the deal", g.credit, Dollars(books_.balance))) return false;
    t_.RunUntil([&] { return g.stopped == 6; });

    std::array<bool, 6> held{};
    for (int k = 1; k <= 5; ++k) {
      // Now and then a card held and let go again.
      for (int taps = Pick(0, 9) < 4 ? 1 : Pick(0, 9) == 0 ? 2 : 0; taps > 0; --taps) {
        t_.Press("AllCards" + std::to_string(5 + k));
        held[k] = !held[k];
      }
    }
    std::array<int, 6> dealt{};
    for (int k = 1; k <= 5; ++k) {
      dealt[k] = static_cast<int>(g.z[k]);
      if (g.z[5 + k] != (held[k] ? g.z[k] : 0) || g.z[10 + k] != g.z[5 + k])
        return Fail("hold copies of position " + std::to_string(k));
    }
    t_.Press("DealSpin");
    t_.FinishHand();

    std::int64_t won = 0;
    for (int line = 1; line <= 3; ++line) {
      const int category =
          line <= lines ? SettledLine(line, dealt, held, pokertype, bpl, multi[line], won) : 0;
      if (category < 0) return false;
      if (g.*Line(line).drawwin != category)
        return Fail("category of line " + std::to_string(line));
    }
    const std::int64_t wonCents = won * books_.denom;
    if (won > 0) {
      ++books_.wins;
      books_.bestwin = std::max(books_.bestwin, wonCents);
      if (!Same("tempwin", g.tempwin, static_cast<double>(won))) return false;
    } else {
      ++books_.gooseeggs;
    }
    books_.balance += wonCents;
    books_.overall += wonCents;
    books_.perGame[pokertype] += wonCents;
    books_.won += wonCents;
    for (int line = 1; line <= 3; ++line)
      if (g.*Line(line).next != books_.next[line])
        return Fail("next multiplier of line " + std::to_string(line));
    return Agree();
  }

  // The balance in whole credits, from the books' cents: halves away from zero.
  static double CreditsOf(std::int64_t cents, double denom2) {
    const std::int64_t perCredit = std::llround(denom2 * 100);
    const std::int64_t magnitude = (2 * (cents < 0 ? -cents : cents) + perCredit) / (2 * perCredit);
    return static_cast<double>(cents < 0 ? -magnitude : magnitude);
  }

  // Every figure in memory against the books.
  bool Agree() {
    GlobalState& g = t_.g();
    return Same("credit", g.credit, Dollars(books_.balance)) &&
           Same("credits", g.credits, CreditsOf(books_.balance, g.denom2)) &&
           Same("overall", g.overall, Dollars(books_.overall)) &&
           Same("jacksorbetter", g.jacksorbetter, Dollars(books_.perGame[1])) &&
           Same("doubledoublebonus", g.doubledoublebonus, Dollars(books_.perGame[2])) &&
           Same("tripledoublebonus", g.tripledoublebonus, Dollars(books_.perGame[3])) &&
           Same("bestwin", g.bestwin, Dollars(books_.bestwin)) &&
           Same("sessionwagered", g.sessionwagered, Dollars(books_.wagered)) &&
           Same("sessionmoney", g.sessionmoney, Dollars(books_.won)) &&
           Same("spins", g.spins, books_.spins) && Same("wins", g.wins, books_.wins) &&
           Same("gooseeggs", g.gooseeggs, books_.gooseeggs) &&
           Same("royals", g.royals, books_.royals) &&
           Same("fourofakinds", g.fourofakinds, books_.fours);
  }

  Table& table() { return t_; }
  const Books& books() const { return books_; }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  bool Same(const char* what, double game, double books) {
    if (game == books) return true;
    ADD_FAILURE() << "hand " << hand_ << ": " << what << " is " << ExactText(game)
                  << ", the books say " << ExactText(books);
    return false;
  }
  bool Fail(const std::string& what) {
    ADD_FAILURE() << "hand " << hand_ << ": " << what;
    return false;
  }
  int Broken(const std::string& what) {
    Fail(what);
    return -1;
  }

  // Between hands: now and then a denomination chosen, the table left for the main menu and
  // another game type opened; and a new bet.
  void ChangeTable() {
    if (Pick(0, 19) == 0) {
      const auto& d = Denominations()[Pick(0, 6)];
      t_.Press(d.button);
      books_.chosenDenom = d.cents;
    }
    if (Pick(0, 9) == 0) {
      t_.LeaveAndReturn(Pick(1, 3));
      books_.denom = books_.chosenDenom;
      books_.next = {1, 1, 1, 1};
    }
    if (Pick(0, 9) == 0) {
      t_.Press("BetMax");
      return;
    }
    for (int i = Pick(0, 2); i > 0; --i) t_.Press("SelectLines");
    for (int i = Pick(0, 5); i > 0; --i) t_.Press("BetPerLine");
  }

  // Checks a played line's cards and adds its pay to `won`; its category, or -1 on a fault.
  int SettledLine(int line, const std::array<int, 6>& dealt, const std::array<bool, 6>& held,
                  int pokertype, int bpl, int multi, std::int64_t& won) {
    const GlobalState& g = t_.g();
    std::array<CardCode, 5> cards{};
    for (int k = 1; k <= 5; ++k) {
      const int card = static_cast<int>(g.z[5 * (line - 1) + k]);
      cards[k - 1] = card;
      if (!IsCard(card)) return Broken("an empty place on line " + std::to_string(line));
      if (held[k] && card != dealt[k]) return Broken("a held card replaced");
      // A line never gets a discard back nor one card twice.
      for (int j = 1; j <= 5; ++j)
        if ((!held[j] && card == dealt[j] && !held[k]) || (j < k && cards[j - 1] == card))
          return Broken("a repeated card on line " + std::to_string(line));
    }
    const Classification c = Classify(cards, pokertype);
    const LinePayment pay = LinePay(pokertype, c.category, c.flag, bpl, multi);
    if (!pay.pays) return static_cast<int>(c.category);
    won += pay.amount;
    if (pay.next > 1) books_.next[line] = pay.next;
    books_.royals += pay.counter == PayCounter::Royals;
    books_.fours += pay.counter == PayCounter::FourOfAKinds;
    return static_cast<int>(c.category);
  }

  Table t_;
  Books books_;
  std::mt19937 random_;
  int hand_ = 0;
};

TEST(LongRunTest, TwentyThousandRandomHandsKeepEveryFigureExactToTheCent) {
  LongRun run;
  for (int hand = 1; hand <= kHands; ++hand)
    if (!run.PlayHand(hand)) return;

  const Books& books = run.books();
  GlobalState& g = run.table().g();
  EXPECT_EQ(g.spins, kHands);
  EXPECT_EQ(g.spins, g.wins + g.gooseeggs);
  EXPECT_EQ(g.credit,
            Dollars(50000 + 50000 * std::int64_t{books.grants} + books.won - books.wagered));
  // Sanity of the run itself: it went through refills, multipliers and every game type.
  EXPECT_GT(books.grants, 0);
  EXPECT_GT(books.wins, kHands / 5);
  for (int type = 1; type <= kGameTypeCount; ++type)
    EXPECT_NE(books.perGame[type], 0) << "game " << type;

  // The save file holds what memory holds, key by key; but the game type chosen on the menu,
  // which is never stored.
  const auto saved = run.table().Saved();
  for (const SaveKey& k : SavedKeys()) {
    if (k.key == "pokertype") continue;
    const auto section = saved.find(std::string(k.section));
    ASSERT_NE(section, saved.end()) << k.section;
    const auto value = section->second.find(std::string(k.key));
    ASSERT_NE(value, section->second.end()) << k.key;
    EXPECT_EQ(value->second, ExactText(g.*k.field)) << k.key;
  }
}

}  // namespace
}  // namespace velmora
