#include "screens/hold_advice.h"

#include <array>
#include <memory>
#include <string>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "rules/long_run_holds.h"
#include "rules/long_run_values.h"
#include "rules/multipliers.h"
#include "screens/hold_ranking.h"
#include "screens/page_colours.h"
#include "screens/pages.h"
#include "screens/painted_button.h"
#include "screens/record_charts.h"
#include "screens/screens.h"
#include "state/game_types.h"
#include "state/mistakes.h"
#include "state/money.h"
#include "state/player_record.h"

namespace velmora {

namespace {

constexpr std::string_view kBoardName = "AdviceBoard";

constexpr std::string_view kPickCaption = "TAP A PLACE ABOVE, THEN THE CARD FOR IT BELOW";

// Where everything stands on the 960 x 640 screen, and in the column of a phone held upright.
struct AdviceLayout {
  double middle, titleMiddle;
  double settingsTop, settingsHeight;
  double gameX, gameWidth, betX, linesX, countWidth;
  double multiX, multiTop, multiPitch, multiWidth;
  double slotsLeft, slotsTop, slotPitch, slotWidth, slotHeight;
  double captionMiddle;
  int pickColumns;
  double pickLeft, pickTop, pickPitchX, pickPitchY, pickWidth, pickHeight;
  double rankingX, rankingY;
  bool narrowRanking;
  std::string_view caption = kPickCaption;
  // One suit at a time, chosen on a row of tabs above its thirteen cards; else all four.
  bool oneSuit = false;
  double suitsTop = 0, suitPitch = 0, suitWidth = 0, suitHeight = 0;
  int cardFont = kFontReadout;  // the lettering of the five places and the picker's cards
};
constexpr AdviceLayout kLayout{
    .middle = 480,
    .titleMiddle = 40,
    .settingsTop = 64,
    .settingsHeight = 56,
    .gameX = 15,
    .gameWidth = 250,
    .betX = 275,
    .linesX = 420,
    .countWidth = 135,
    .multiX = 565,
    .multiTop = 64,
    .multiPitch = 128,
    .multiWidth = 120,
    .slotsLeft = 252,
    .slotsTop = 134,
    .slotPitch = 94,
    .slotWidth = 80,
    .slotHeight = 90,
    .captionMiddle = 254,
    .pickColumns = 13,
    .pickLeft = 25,
    .pickTop = 276,
    .pickPitchX = 70,
    .pickPitchY = 66,
    .pickWidth = 64,
    .pickHeight = 52,
    .rankingX = 120,
    .rankingY = 230,
    .narrowRanking = false,
};
// The column: the settings in two rows, and the 52 cards seven to a row. Where the column
// shows 80 of its pixels at least a finger wide (AllSuitsFit), every target is one and the
// 16 between them are over 8 CSS pixels; the last row ends 1190 down, above the buttons.
constexpr AdviceLayout kColumnLayout{
    .middle = 345,
    .titleMiddle = 44,
    .settingsTop = 84,
    .settingsHeight = 80,
    .gameX = 20,
    .gameWidth = 300,
    .betX = 335,
    .linesX = 510,
    .countWidth = 160,
    .multiX = 20,
    .multiTop = 180,
    .multiPitch = 223,
    .multiWidth = 204,
    .slotsLeft = 53,
    .slotsTop = 278,
    .slotPitch = 120,
    .slotWidth = 104,
    .slotHeight = 110,
    .captionMiddle = 414,
    .pickColumns = 7,
    .pickLeft = 17,
    .pickTop = 438,
    .pickPitchX = 96,
    .pickPitchY = 96,
    .pickWidth = 80,
    .pickHeight = 80,
    .rankingX = 4,
    .rankingY = 410,
    .narrowRanking = true,
};
// The narrowest and the shortest phones: seven finger-sized cards do not fit across 360 CSS
// pixels, nor eight rows of them down a 375 x 667 phone under its status bar, so the picker
// shows one suit, five cards to a row, under a tab for each suit. Every target is at least
// 88 pixels and 18 from the next: a finger's width, and over 8 CSS pixels, at the 0.51 CSS
// pixels a pixel of a 360-wide phone.
constexpr AdviceLayout kOneSuitLayout{
    .middle = 345,
    .titleMiddle = 44,
    .settingsTop = 84,
    .settingsHeight = 88,
    .gameX = 18,
    .gameWidth = 300,
    .betX = 336,
    .linesX = 513,
    .countWidth = 159,
    .multiX = 18,
    .multiTop = 190,
    .multiPitch = 224,
    .multiWidth = 206,
    .slotsLeft = 19,
    .slotsTop = 296,
    .slotPitch = 134,
    .slotWidth = 116,
    .slotHeight = 124,
    .captionMiddle = 446,
    .pickColumns = 5,
    .pickLeft = 19,
    .pickTop = 580,
    .pickPitchX = 134,
    .pickPitchY = 148,
    .pickWidth = 116,
    .pickHeight = 130,
    .rankingX = 4,
    .rankingY = 436,
    .narrowRanking = true,
    .caption = "TAP A PLACE ABOVE, THEN A SUIT AND ITS CARD",
    .oneSuit = true,
    .suitsTop = 472,
    .suitPitch = 168,
    .suitWidth = 150,
    .suitHeight = 88,
    .cardFont = kFontTitle,
};
// As tall as the one-suit column needs: its buttons stand under the picker's last row.
constexpr double kOneSuitColumnHeight = 1150;

// Whether the 52 cards all stand a finger wide in the books' column of this view.
bool AllSuitsFit(const View& v) {
  return PageColumnView(v).scale * kColumnLayout.pickHeight >= kFingerWidth;
}

const AdviceLayout& LayoutFor(const View& v) {
  if (!PagesInColumn(v)) return kLayout;
  return AllSuitsFit(v) ? kColumnLayout : kOneSuitLayout;
}

constexpr std::string_view kSlotNames[] = {"AdviceSlot1", "AdviceSlot2", "AdviceSlot3",
                                           "AdviceSlot4", "AdviceSlot5"};
constexpr std::string_view kMultiNames[] = {"AdviceMulti1", "AdviceMulti2", "AdviceMulti3"};
// By the suits' blocks of card codes, (code - 1) / 13.
constexpr std::string_view kSuitNames[] = {"AdviceClubs", "AdviceDiamonds", "AdviceHearts",
                                           "AdviceSpades"};
constexpr Colour kCaption = kCaptionGrey;
constexpr Colour kChosen = kPageGold;

// The picker's cards, by code 1..52, so that a script can tap any of them by name.
const std::array<std::string, kLastCard + 1>& PickNames() {
  static const std::array<std::string, kLastCard + 1> names = [] {
    std::array<std::string, kLastCard + 1> out;
    for (int code = 1; code <= kLastCard; ++code) out[code] = "AdvicePick" + std::to_string(code);
    return out;
  }();
  return names;
}

int SuitOf(int code) {
  return (code - 1) / 13;
}

void PaintChip(Painter& p, double x, double y, double w, double h, int code, bool bright,
               bool chosen, int font) {
  if (chosen) p.StrokeRoundRect(x - 2, y - 2, w + 4, h + 4, 8, 3, kChosen);
  PaintCardChip(p, x, y, w, h, static_cast<CardCode>(code), bright, font);
}

void ArrangeAdvice(Engine& e);

// What the page is set to, what it has worked out, and the tables it works it out from.
class AdviceBoard : public Object {
 public:
  AdviceBoard() : Object(kBoardName) { depth = 50; }

  void OnCreate(Engine& e) override {
    const GlobalState& g = e.state();
    hand.pokertype = MostPlayedGame(g);
    hand.bpl = BetSlot(g.bpl) >= 0 ? static_cast<int>(g.bpl) : 1;
    hand.lines = g.lines >= 1 && g.lines <= 3 ? static_cast<int>(g.lines) : 1;
    hand.dealt = {42, 13, 28, 48, 43};
    suit = SuitOf(hand.dealt[selected]);
  }

  void OnUpdate(Engine& e) override {
    if (e.BackPressed()) e.GoTo(MainMenu());
    GlobalState& g = e.state();
    auto& slot = g.holdTables[hand.pokertype];
    if (slot == nullptr) slot = std::make_shared<CompletionTables>();
    tables_ = slot;
    tables_->Prepare(hand.pokertype);
    if (!tables_->Ready()) tables_->PrepareSlice(CompletionTables::kFrameBudget);
  }

  bool Ready() const {
    return tables_ != nullptr && tables_->Ready() && tables_->pokertype() == hand.pokertype;
  }

  HoldRankingView Ranking() const {
    const ChainRules rules = RulesOf(*tables_, hand.bpl, hand.lines);
    const StoredChain* chain = FindStoredChain(hand.pokertype, hand.bpl, hand.lines);
    DealtHand dealt{};
    for (int k = 0; k < 5; ++k) dealt[k] = static_cast<CardCode>(hand.dealt[k]);
    const LongRunHolds holds =
        EvaluateLongRun(*tables_, rules, chain != nullptr ? &chain->relative : nullptr, dealt,
                        std::span<const int>(hand.multis.data(), hand.lines));
    HoldRankingView view = TableRanking(holds, dealt, -1, hand.Stake());
    view.holds = RankHolds(holds, kRankedHoldsShown + 1, -1);
    view.footer = "PICK CARDS TO CHANGE THE HAND";
    return view;
  }

  void OnDraw(Engine& e, Painter& p) override {
    const AdviceLayout& l = LayoutFor(e.view());
    Lettering(p, kFontTitle, kPageGold, l.middle, l.titleMiddle, "ADVICE ON ANY HAND");
    for (int k = 0; k < 5; ++k)
      PaintChip(p, l.slotsLeft + k * l.slotPitch, l.slotsTop, l.slotWidth, l.slotHeight,
                hand.dealt[k], true, !ranking && k == selected, l.cardFont);
    if (ranking) {
      PaintHoldRanking(p, l.rankingX, l.rankingY, Ranking(), l.narrowRanking);
      return;
    }
    CentredText(p, kFontLabel, kCaption, l.middle, l.captionMiddle, l.caption);
  }

  Mistake hand;  // the deal and its bet, as the log of mistakes keeps a hand
  int selected = 0;
  int suit = 0;  // the suit the picker shows where it shows one at a time
  bool ranking = false;

 private:
  std::shared_ptr<CompletionTables> tables_;
};

AdviceBoard& Board(Engine& e) {
  return *static_cast<AdviceBoard*>(e.Find(kBoardName));
}

// A tap box of its own size, painted by its owner.
class TapBox : public Object {
 public:
  TapBox(std::string_view name, double w, double h)
      : Object(name), box_{0, static_cast<int>(w), static_cast<int>(h), 0, 0, 1} {
    picture = &box_;
    takesTaps = true;
  }
  void Place(double atX, double atY, double w, double h) {
    x = atX;
    y = atY;
    box_.width = static_cast<int>(w);
    box_.height = static_cast<int>(h);
  }
  // Not shown in this view: no box, so no tap lands on it.
  void Hide() { Place(0, 0, 0, 0); }
  // Takes taps while `on` and shown.
  void Reachable(bool on) { takesTaps = on && box_.width > 0; }
  double Width() const { return box_.width; }
  double Height() const { return box_.height; }

 private:
  PictureInfo box_;
};

class CardSlot : public TapBox {
 public:
  explicit CardSlot(int place) : TapBox(kSlotNames[place], 0, 0), place_(place) {}
  void OnTap(Engine& e) override {
    AdviceBoard& b = Board(e);
    if (b.ranking) return;
    PlaySound(e, MenuSelect);
    b.selected = place_;
    // The picker turns to the suit of the card in the place, the likeliest to be changed
    // for another of its suit.
    b.suit = SuitOf(b.hand.dealt[place_]);
    ArrangeAdvice(e);
  }
  void OnDraw(Engine&, Painter&) override {}

 private:
  int place_;
};

class PickCard : public TapBox {
 public:
  explicit PickCard(int code) : TapBox(PickNames()[code], 0, 0), code_(code) {}
  void OnUpdate(Engine& e) override { Reachable(!Board(e).ranking); }
  // A card already among the five cannot be picked again; the next place is chosen.
  void OnTap(Engine& e) override {
    AdviceBoard& b = Board(e);
    if (b.ranking || InHand(b)) return;
    PlaySound(e, MenuSelect);
    b.hand.dealt[b.selected] = code_;
    b.selected = (b.selected + 1) % 5;
  }
  void OnDraw(Engine& e, Painter& p) override {
    const AdviceBoard& b = Board(e);
    if (b.ranking || Width() == 0) return;
    PaintChip(p, x, y, Width(), Height(), code_, !InHand(b), false, LayoutFor(e.view()).cardFont);
  }

 private:
  bool InHand(const AdviceBoard& b) const {
    for (int c : b.hand.dealt)
      if (c == code_) return true;
    return false;
  }
  int code_;
};

// A tab that turns the one-suit picker to its suit; the one shown is ringed as the chosen
// place is.
class SuitTab : public TapBox {
 public:
  explicit SuitTab(int suit) : TapBox(kSuitNames[suit], 0, 0), suit_(suit) {}
  void OnUpdate(Engine& e) override { Reachable(!Board(e).ranking); }
  void OnTap(Engine& e) override {
    AdviceBoard& b = Board(e);
    if (b.ranking) return;
    PlaySound(e, MenuSelect);
    b.suit = suit_;
    ArrangeAdvice(e);
  }
  void OnDraw(Engine& e, Painter& p) override {
    const AdviceBoard& b = Board(e);
    if (b.ranking || Width() == 0) return;
    if (b.suit == suit_) p.StrokeRoundRect(x - 2, y - 2, Width() + 4, Height() + 4, 8, 3, kChosen);
    p.FillRoundRect(x, y, Width(), Height(), 8, b.suit == suit_ ? kWhite : Rgb(200, 206, 214));
    const bool red = suit_ == 1 || suit_ == 2;
    CentredText(p, kFontTitle, red ? Rgb(200, 20, 30) : Rgb(10, 10, 16), x + Width() / 2,
                y + Height() / 2, SuitGlyph(suit_));
  }

 private:
  int suit_;
};

template <class T, std::size_t N>
T Next(const T (&values)[N], T now) {
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] == now) return values[(i + 1) % N];
  return values[0];
}

// Every control to its place for the view, at its size there.
void ArrangeAdvice(Engine& e) {
  const View& v = e.view();
  const AdviceLayout& l = LayoutFor(v);
  const auto button = [&](std::string_view name, double x, double y, double w, double h) {
    if (Object* o = e.Find(name)) PlacePaintedButton(*o, x, y, w, h);
  };
  button("AdviceGame", l.gameX, l.settingsTop, l.gameWidth, l.settingsHeight);
  button("AdviceBet", l.betX, l.settingsTop, l.countWidth, l.settingsHeight);
  button("AdviceLines", l.linesX, l.settingsTop, l.countWidth, l.settingsHeight);
  for (int line = 0; line < 3; ++line)
    button(kMultiNames[line], l.multiX + line * l.multiPitch, l.multiTop, l.multiWidth,
           l.settingsHeight);
  // Back and the ranking at the page buttons' places; in the column both on the lower row.
  const bool column = PagesInColumn(v);
  const Point back = PageButtonPlace(v, column ? 0 : 1), rank = PageButtonPlace(v, 3);
  button("AdviceBack", back.x, back.y, 200, PageButtonHeight(v));
  button("AdviceRank", rank.x, rank.y, 200, PageButtonHeight(v));
  for (int k = 0; k < 5; ++k)
    if (auto* slot = static_cast<TapBox*>(e.Find(kSlotNames[k])))
      slot->Place(l.slotsLeft + k * l.slotPitch, l.slotsTop, l.slotWidth, l.slotHeight);
  // What takes taps is settled here too, not at the next update: a view laid out between
  // two frames shows what a finger reaches as it stands.
  const AdviceBoard& b = Board(e);
  for (int suit = 0; suit < 4; ++suit)
    if (auto* tab = static_cast<TapBox*>(e.Find(kSuitNames[suit]))) {
      if (l.oneSuit)
        tab->Place(l.pickLeft + suit * l.suitPitch, l.suitsTop, l.suitWidth, l.suitHeight);
      else
        tab->Hide();
      tab->Reachable(!b.ranking);
    }
  // Each suit starts a row of its own.
  const int rowsPerSuit = (13 + l.pickColumns - 1) / l.pickColumns;
  for (int code = 1; code <= kLastCard; ++code) {
    const int suit = SuitOf(code), rank = (code - 1) % 13;
    auto* pick = static_cast<TapBox*>(e.Find(PickNames()[code]));
    if (pick == nullptr) continue;
    const int row = (l.oneSuit ? 0 : suit * rowsPerSuit) + rank / l.pickColumns;
    const int column = rank % l.pickColumns;
    if (l.oneSuit && suit != b.suit)
      pick->Hide();
    else
      pick->Place(l.pickLeft + column * l.pickPitchX, l.pickTop + row * l.pickPitchY, l.pickWidth,
                  l.pickHeight);
    pick->Reachable(!b.ranking);
  }
}

View AdviceFit(Engine&, const View& viewport) {
  if (!PagesStandInColumn(viewport)) return viewport;
  return AllSuitsFit(viewport) ? PageColumnView(viewport)
                               : PageColumnView(viewport, kOneSuitColumnHeight);
}

// The controls are made where they are and then placed, and sized, for the view.
void BuildAdvice(Engine& e) {
  CreatePageBackground(e);
  e.Create<AdviceBoard>(0, 0);
  const auto setting = [&](std::string_view name, std::function<std::string(Engine&)> label,
                           std::function<void(Mistake&)> step,
                           std::function<bool(Engine&)> shown = {}) {
    CreatePaintedButton(e, 0, 0,
                        {name,
                         {0, 0, Rgb(40, 90, 200), kFontButton},
                         std::move(label),
                         std::move(shown),
                         [step](Engine& e) { step(Board(e).hand); }});
  };
  setting(
      "AdviceGame", [](Engine& e) { return std::string(GameName(Board(e).hand.pokertype)); },
      [](Mistake& h) { h.pokertype = h.pokertype % kGameTypeCount + 1; });
  setting(
      "AdviceBet", [](Engine& e) { return "BET " + std::to_string(Board(e).hand.bpl); },
      [](Mistake& h) { h.bpl = static_cast<int>(Next(kBetLevels, static_cast<double>(h.bpl))); });
  setting(
      "AdviceLines",
      [](Engine& e) {
        const int n = Board(e).hand.lines;
        return std::to_string(n) + (n == 1 ? " LINE" : " LINES");
      },
      [](Mistake& h) { h.lines = h.lines % 3 + 1; });
  for (int line = 0; line < 3; ++line)
    setting(
        kMultiNames[line],
        [line](Engine& e) {
          return "LINE " + std::to_string(line + 1) + " " +
                 std::to_string(Board(e).hand.multis[line]) + "X";
        },
        [line](Mistake& h) { h.multis[line] = Next(kMultiplierValues, h.multis[line]); },
        [line](Engine& e) { return line < Board(e).hand.lines; });
  for (int k = 0; k < 5; ++k) e.Create<CardSlot>(0, 0, k);
  for (int code = 1; code <= kLastCard; ++code) e.Create<PickCard>(0, 0, code);
  for (int suit = 0; suit < 4; ++suit) e.Create<SuitTab>(0, 0, suit);
  CreatePaintedButton(e, 0, 0,
                      {"AdviceBack",
                       {200, 80, Rgb(110, 116, 130), kFontMenuButton},
                       [](Engine&) { return std::string("BACK"); },
                       {},
                       [](Engine& e) { e.GoTo(MainMenu()); }});
  CreatePaintedButton(e, 0, 0,
                      {"AdviceRank",
                       {200, 80, Rgb(30, 150, 80), kFontMenuButton},
                       [](Engine& e) {
                         if (Board(e).ranking) return std::string("PICK CARDS");
                         return std::string(Board(e).Ready() ? "RANK HOLDS" : "PREPARING");
                       },
                       {},
                       [](Engine& e) {
                         AdviceBoard& b = Board(e);
                         b.ranking = !b.ranking && b.Ready();
                       }});
  ArrangeAdvice(e);
}

}  // namespace

void CreateAdviceButton(Engine& e, bool (*on)(int page)) {
  CreatePaintedButton(e, kPageButtonPlaces[2], kPageButtonRow,
                      {"AdviceOpen",
                       {200, 80, Rgb(30, 150, 80), kFontMenuButton},
                       [](Engine&) { return std::string("ANY HAND"); },
                       [on](Engine& e) { return on(OpenPage(e)); },
                       [](Engine& e) { e.GoTo(AdviceScreen()); }});
}

const Screen& AdviceScreen() {
  static const Screen screen{"HoldAdvice", BuildAdvice, ArrangeAdvice, PageBookBackdrop, AdviceFit};
  return screen;
}

}  // namespace velmora
