#include "screens/paytable_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art/paytable_grid.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using testing_screens::OpenTable;
using testing_screens::Shown;
using testing_screens::State;
using testing_screens::TheEngine;

// A tap on a point of the rising overlay that no other object takes.
std::string TapOverlay(DriveSteps& s) {
  const Engine& e = TheEngine(s);
  double top = 0;
  e.ForEach([&](const Object& o) {
    if (o.name.ends_with("Payouts") && !o.suspended()) top = std::max(top, o.y);
  });
  for (double y = std::max(top, 0.0) + 2; y < 640; y += 4) {
    for (double x = 2; x < 960; x += 4) {
      bool taken = false;
      e.ForEach([&](const Object& o) {
        if (!o.name.ends_with("Payouts") && o.takesTaps && o.GetBox().Contains(x, y)) taken = true;
      });
      if (!taken) return "tap " + std::to_string(int(x)) + " " + std::to_string(int(y)) + "\n";
    }
  }
  ADD_FAILURE() << "no free point on the overlay";
  return "";
}

// A tap on the top edge of a control: the one row of it that an overlay one frame into its
// rise does not cover yet, so that the tap reaches the control alone.
std::string TapTopOf(DriveSteps& s, std::string_view name) {
  const Box box = TheEngine(s).Find(name)->GetBox();
  EXPECT_LT(box.top, 590) << name;
  return "tap " + std::to_string(int((box.left + box.right) / 2)) + " " +
         std::to_string(int(box.top)) + "\n";
}

struct Standing {
  double x, y;
  int frame;
  bool suspended;
  bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
  return out << "{" << s.x << ", " << s.y << ", frame " << s.frame
             << (s.suspended ? ", suspended}" : "}");
}

std::vector<Standing> Overlays(DriveSteps& s, std::string_view name = "JOBPayouts") {
  std::vector<Standing> out;
  TheEngine(s).ForEach([&](const Object& o) {
    if (o.name == name) out.push_back({o.x, o.y, o.ShownFrame(), o.suspended()});
  });
  return out;
}

// Every object but the overlays, and how many of them are suspended.
int OthersSuspended(DriveSteps& s, int* others = nullptr) {
  int suspended = 0, count = 0;
  TheEngine(s).ForEach([&](const Object& o) {
    if (o.name.ends_with("Payouts")) return;
    ++count;
    suspended += o.suspended();
  });
  if (others != nullptr) *others = count;
  return suspended;
}

bool Played(const std::string& sounds, const std::string& sound) {
  return sounds.find("play " + sound + "\n") != std::string::npos;
}

TEST(PaytableOverlayTest, ButtonRefusesTapsDuringAHand) {
  struct Case {
    const char* what;
    void (*before)(GlobalState&);
    std::string script;
  };
  const auto none = [](GlobalState&) {};
  const Case cases[] = {
      {"while dealing", none, "tap DealSpin\nframes 2\n"},
      {"while holding", none, "tap DealSpin\nuntil stopped = 6 within 600\n"},
      {"during the count-up", none,
       "cards 13 26 39 12 25\ntap DealSpin\nuntil stopped = 6 within 600\nframes 1\n"
       "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\n"
       "tap DealSpin\nuntil win > 0 within 600\n"},
      {"during the advert interlude", [](GlobalState& g) { g.adisready = 1; },
       "cards 1 15 30 46 10 3 18 33 48 51\nad-ready yes\ntap DealSpin\n"
       "until stopped = 6 within 600\ntap DealSpin\nuntil stopped = 12 within 600\nframes 3\n"},
  };
  for (const Case& c : cases) {
    DriveSteps s;
    OpenTable(s);
    EXPECT_EQ(TheEngine(s).Find("Paytable")->ShownFrame(), 0) << c.what;
    c.before(State(s));
    s.Run(c.script);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.errors();
    ASSERT_EQ(s.Field("ispicking"), "1") << c.what;
    EXPECT_EQ(TheEngine(s).Find("Paytable")->ShownFrame(), 1) << c.what;
    s.Run("sounds\ntap Paytable\nframes 1\n");
    EXPECT_FALSE(Played(s.Run("sounds\n"), "MenuSelect")) << c.what;
    EXPECT_TRUE(Overlays(s).empty()) << c.what;
  }
}

// Risen 60 pixels a frame from 650, the overlay passes the top on its eleventh frame and
// stands at the corner on the next, with the rest of the screen suspended and not drawn.
TEST(PaytableOverlayTest, RisesToTheTopAndSuspendsTheRest) {
  DriveSteps s;
  OpenTable(s);
  s.Run("sounds\ntap Paytable\nframes 1\n");
  EXPECT_TRUE(Played(s.Run("sounds\n"), "MenuSelect"));
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 590, 0, false}}));
  s.Run("frames 10\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, -10, 0, false}}));
  EXPECT_EQ(OthersSuspended(s), 0);
  EXPECT_TRUE(testing_screens::Drawn(s, "GAME OVER") || testing_screens::Drawn(s, "1¢"));

  s.Run("frames 1\n");
  int others = 0;
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}}));
  EXPECT_EQ(OthersSuspended(s, &others), others);
  EXPECT_GT(others, 30);
  EXPECT_EQ(s.session().devices()->painter.pictures, 1);
  EXPECT_FALSE(testing_screens::Drawn(s, "1¢"));
  EXPECT_TRUE(testing_screens::Drawn(s, "JACKS OR BETTER"));

  s.Run("frames 30\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}}));

  s.Run(TapOverlay(s) + "frames 1\n");
  EXPECT_TRUE(Overlays(s).empty());
  EXPECT_EQ(OthersSuspended(s), 0);
  EXPECT_TRUE(testing_screens::Drawn(s, "1¢"));
}

// The advert pacing second, armed at the settlement, waits while the overlay is shown and then
// finishes its count; the back key and HomeMenu are suspended with everything else.
TEST(PaytableOverlayTest, NothingElseActsWhileShown) {
  DriveSteps s;
  OpenTable(s);
  s.Run(
      "cards 1 15 30 46 10 3 18 33 48 51\ntap DealSpin\nuntil stopped = 6 within 600\n"
      "tap DealSpin\nuntil ispicking = 0 within 600\n");
  // The hand settled in the last frame run; its pacing timer fires 60 frames after it.
  s.Run("tap Paytable\nframes 12\n");
  ASSERT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}}));
  s.Run("frames 100\nback\nframes 1\n");
  EXPECT_EQ(testing_screens::ScreenName(s), "GameRoom");
  EXPECT_EQ(s.Field("wonahand"), "0");

  // The tap meant for HomeMenu lands on the overlay alone.
  s.Run("sounds\ntap HomeMenu\nframes 1\n");
  EXPECT_EQ(testing_screens::ScreenName(s), "GameRoom");
  EXPECT_TRUE(Overlays(s).empty());
  EXPECT_FALSE(Played(s.Run("sounds\n"), "MenuSelect"));

  // 48 frames were left when the overlay stood; they count again from the frame of the tap.
  s.Run("frames 47\n");
  EXPECT_EQ(s.Field("wonahand"), "0");
  s.Run("frames 1\n");
  EXPECT_EQ(s.Field("wonahand"), "1");
}

TEST(PaytableOverlayTest, TapWhileRisingRemovesIt) {
  DriveSteps s;
  OpenTable(s);
  s.Run("tap Paytable\nframes 3\n");
  ASSERT_EQ(Overlays(s), (std::vector<Standing>{{0, 470, 0, false}}));
  s.Run(TapOverlay(s) + "frames 1\n");
  EXPECT_TRUE(Overlays(s).empty());
  EXPECT_EQ(OthersSuspended(s), 0);
  EXPECT_EQ(s.Field("ispicking"), "0");
  s.Run("frames 20\n");
  EXPECT_EQ(OthersSuspended(s), 0);
}

// The first to reach the top suspends the other too; closing it lets the other rise on.
TEST(PaytableOverlayTest, TwoOverlaysEachStandInTurn) {
  DriveSteps s;
  OpenTable(s);
  s.Run("tap Paytable\nframes 1\n");
  s.Run(TapTopOf(s, "Paytable") + "frames 10\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, -10, 0, false}, {0, 50, 0, false}}));
  s.Run("frames 1\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}, {0, 50, 0, true}}));
  s.Run("frames 5\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}, {0, 50, 0, true}}));

  s.Run(TapOverlay(s) + "frames 1\n");
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, -10, 0, false}}));
  EXPECT_EQ(OthersSuspended(s), 0);
  s.Run("frames 1\n");
  int others = 0;
  EXPECT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}}));
  EXPECT_EQ(OthersSuspended(s, &others), others);

  s.Run(TapOverlay(s) + "frames 1\n");
  EXPECT_TRUE(Overlays(s).empty());
  EXPECT_EQ(OthersSuspended(s), 0);
}

TEST(PaytableOverlayTest, DealWhileRisingStopsWithTheScreenAndGoesOn) {
  DriveSteps s;
  OpenTable(s);
  State(s).speedpick = 4;  // a card every three frames, so the deal is half done at the top
  s.Run("tap Paytable\nframes 1\n");
  s.Run(TapTopOf(s, "DealSpin") + "frames 11\n");
  ASSERT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, 0, false}}));
  EXPECT_EQ(s.Field("ispicking"), "1");
  const auto dealt = s.Print("cardpicked z1 z2 z3 z4 z5 stopped");
  EXPECT_NE(dealt.at("cardpicked"), "0");
  s.Run("frames 200\n");
  EXPECT_EQ(s.Print("cardpicked z1 z2 z3 z4 z5 stopped"), dealt);

  s.Run(TapOverlay(s) + "until stopped = 6 within 600\n");
  EXPECT_TRUE(s.ok()) << s.errors();
  EXPECT_NE(s.Field("z5"), "0");
}

// The frame, and with it the lit column, is the bet at the moment the overlay was created.
TEST(PaytableOverlayTest, FrameFollowsTheBetAtCreation) {
  struct Case {
    double bpl;
    int frame;
  };
  for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{10, 5}}) {
    DriveSteps s;
    OpenTable(s);
    State(s).bpl = c.bpl;
    s.Run("tap Paytable\nframes 1\n");
    s.Run(TapTopOf(s, "BetPerLine") + "frames 11\n");
    ASSERT_NE(State(s).bpl, c.bpl);
    ASSERT_EQ(Overlays(s), (std::vector<Standing>{{0, 0, c.frame, false}})) << c.bpl;
    // The lit column's heading is yellow, the others white.
    for (int column = 0; column < kPaytableBetColumns; ++column) {
      const std::string heading = "BET " + std::to_string(kPaytableBets[column]);
      bool found = false;
      for (const Shown& t : testing_screens::Texts(s)) {
        if (t.text != heading) continue;
        found = true;
        EXPECT_EQ(t.colour, column == c.frame ? kYellow : kWhite) << c.bpl << " " << heading;
        break;
      }
      EXPECT_TRUE(found) << heading;
    }
  }
}

// Every overlay of a game type: the hand names in its table's order, each row's pays at the six
// bets, the lit column in yellow.
TEST(PaytableOverlayTest, ShowsThePayTableOfTheGameType) {
  struct Row {
    std::string name;
    std::vector<std::string> pays;
  };
  struct Case {
    std::string button;
    std::string overlay;
    std::string game;
    std::vector<std::string> names;
    Row row;
  };
  const std::vector<std::string> bonusNames = {
      "ROYAL FLUSH", "STRAIGHT FLUSH", "4 ACES WITH 2-4", "4 ACES", "4 2s-4s WITH A-4",
      "4 2s-4s",     "4 5s-KINGS",     "FULL HOUSE",      "FLUSH",  "STRAIGHT",
      "3 OF A KIND", "TWO PAIR",       "JACKS OR BETTER"};
  const Case cases[] = {
      {"PokerJOB",
       "JOBPayouts",
       "JACKS OR BETTER",
       {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT",
        "3 OF A KIND", "TWO PAIR", "JACKS OR BETTER"},
       {"ROYAL FLUSH", {"250", "500", "750", "1000", "4000", "4000"}}},
      {"PokerDDBP",
       "DDBPPayouts",
       "DOUBLE DOUBLE BONUS",
       bonusNames,
       {"4 ACES WITH 2-4", {"400", "800", "1200", "1600", "2000", "2000"}}},
      {"PokerTDBP",
       "TDBPPayouts",
       "TRIPLE DOUBLE BONUS",
       bonusNames,
       {"FULL HOUSE", {"7", "14", "21", "28", "35", "35"}}},
  };
  for (const Case& c : cases) {
    DriveSteps s;
    OpenTable(s, c.button);
    State(s).bpl = 2;
    s.Run("tap Paytable\nframes 12\n");
    ASSERT_EQ(Overlays(s, c.overlay).size(), 1u) << c.overlay;
    const std::vector<Shown> texts = testing_screens::Texts(s);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, c.game);

    std::vector<std::string> names;
    double rowTop = -1;
    for (const Shown& t : texts) {
      if (t.x != kPaytableNameX) continue;
      names.push_back(t.text);
      if (t.text == c.row.name && rowTop < 0) rowTop = t.y;
    }
    EXPECT_EQ(names, c.names) << c.overlay;

    std::vector<std::string> pays;
    for (const Shown& t : texts) {
      if (t.y != rowTop || t.x == kPaytableNameX || t.font != kFontReadout) continue;
      pays.push_back(t.text);
      EXPECT_EQ(t.colour, t.x == kPaytableColumns[1].payX ? kYellow : kWhite)
          << c.overlay << " " << t.text;
    }
    EXPECT_EQ(pays, c.row.pays) << c.overlay;
  }
}

// The overlay of a game type risen to the top at a bet per line; its texts are the last
// frame's, the rest of the table being suspended.
std::vector<Shown> OverlayTexts(DriveSteps& s, const std::string& button, double bpl) {
  OpenTable(s, button);
  State(s).bpl = bpl;
  s.Run("tap Paytable\nframes 12\n");
  int others = 0;
  EXPECT_EQ(OthersSuspended(s, &others), others) << button;
  return testing_screens::Texts(s);
}

// The text standing at a place, or "" when there is none.
std::string TextAt(const std::vector<Shown>& texts, double x, double y) {
  for (const Shown& t : texts)
    if (t.x == x && t.y == y) return t.text;
  return "";
}

// The text top of the row of a hand, by the hand's name.
double RowTop(const std::vector<Shown>& texts, const std::string& hand) {
  for (const Shown& t : texts)
    if (t.x == kPaytableNameX && t.text == hand) return t.y;
  ADD_FAILURE() << "no row " << hand;
  return -1;
}

constexpr int kBetFive = 4, kBetTen = 5;

// Beside each pay of the top bet, the multiplier that hand earns for the line's next hand; at
// bet 5 the royal flush alone earns one. The lines under the table say what they do.
TEST(PaytableOverlayTest, ShowsTheMultiplierEachHandEarnsAndWhatTheMultipliersDo) {
  struct Case {
    const char* button;
    const char* hand;
    const char* pay;     // at bet 10, before the line's multiplier
    const char* earns;   // at bet 10
    const char* atFive;  // the tag at bet 5; "" for none
  };
  const Case cases[] = {
      {"PokerJOB", "ROYAL FLUSH", "4000", "2X", "2X"},
      {"PokerJOB", "4 OF A KIND", "125", "2X", ""},
      {"PokerJOB", "FULL HOUSE", "45", "12X", ""},
      {"PokerJOB", "FLUSH", "30", "11X", ""},
      {"PokerJOB", "STRAIGHT", "20", "7X", ""},
      {"PokerJOB", "JACKS OR BETTER", "5", "2X", ""},
      {"PokerDDBP", "ROYAL FLUSH", "4000", "2X", "2X"},
      {"PokerDDBP", "FLUSH", "25", "10X", ""},
      {"PokerDDBP", "STRAIGHT", "20", "8X", ""},
      {"PokerDDBP", "TWO PAIR", "5", "3X", ""},
      {"PokerTDBP", "4 ACES WITH 2-4", "4000", "2X", ""},
      {"PokerTDBP", "FULL HOUSE", "35", "12X", ""},
      {"PokerTDBP", "3 OF A KIND", "10", "4X", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.hand);
    DriveSteps s;
    const std::vector<Shown> texts = OverlayTexts(s, c.button, 10);
    const double top = RowTop(texts, c.hand);
    const PaytableColumn& ten = kPaytableColumns[kBetTen];
    const PaytableColumn& five = kPaytableColumns[kBetFive];
    // The tags are lettered in the buttons' font, level with the pays.
    const auto tagAt = [&](double x) {
      for (const Shown& t : texts)
        if (t.x == x && t.font == kFontButton && t.y > top - 5 && t.y < top + 5) return t.text;
      return std::string();
    };
    EXPECT_EQ(TextAt(texts, ten.payX, top), c.pay);
    EXPECT_EQ(tagAt(ten.tagX), c.earns);
    EXPECT_EQ(tagAt(five.tagX), c.atFive);
    // Bets 1 to 4 earn nothing: the row holds its name, six pays and the tags above alone.
    const auto inRow = std::count_if(
        texts.begin(), texts.end(), [&](const Shown& t) { return t.y > top - 5 && t.y < top + 5; });
    EXPECT_EQ(inRow, 1 + 6 + 1 + (*c.atFive != '\0' ? 1 : 0));

    std::vector<std::string> under;
    for (const Shown& t : texts)
      if (t.y > top && t.x == 480) under.push_back(t.text);
    if (std::string(c.hand) == "JACKS OR BETTER" || std::string(c.hand) == "TWO PAIR") {
      EXPECT_EQ(under, (std::vector<std::string>{
                           "BET 10 PAYS AS BET 5, TIMES THE LINE'S MULTIPLIER,",
                           "AND EVERY WIN EARNS A MULTIPLIER FOR THAT LINE'S NEXT HAND.",
                           "AT BET 5 A ROYAL FLUSH IS MULTIPLIED TOO, AND EARNS 2X."}));
    }
  }
}

// Every text of every overlay at every bet stands on the board, clear of every other, and is
// drawn in a font of at least 12 pixels.
TEST(PaytableOverlayTest, EveryTextStandsOnTheBoardClearOfTheOthers) {
  constexpr Box kBoard{15, 15, 945, 625};
  for (const char* button : {"PokerJOB", "PokerDDBP", "PokerTDBP"}) {
    for (double bpl : {1, 2, 3, 4, 5, 10}) {
      SCOPED_TRACE(std::string(button) + " at " + std::to_string(int(bpl)));
      DriveSteps s;
      const std::vector<Shown> texts = OverlayTexts(s, button, bpl);
      ASSERT_GT(texts.size(), 60u);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const Shown& a = texts[i];
        const Box box = testing_screens::TextBox(a.font, a.x, a.y, a.text);
        EXPECT_GE(FontDetails(a.font).pixels, 12) << a.text;
        EXPECT_TRUE(box.left >= kBoard.left && box.right <= kBoard.right && box.top >= kBoard.top &&
                    box.bottom <= kBoard.bottom)
            << a;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          const Shown& b = texts[j];
          EXPECT_FALSE(box.Overlaps(testing_screens::TextBox(b.font, b.x, b.y, b.text)))
              << a << " and " << b;
        }
      }
    }
  }
}

// Held upright the board is painted for the table's column, over the lines and the controls'
// deck: every text inside the safe area, legible, clear of the others, the board filled down
// to its foot whether its game has nine hands or thirteen; a tap anywhere on it, the deck's
// part too, closes it, and the table is cut into its lines again. Tablets held upright too.
TEST(PaytableOverlayTest, HeldUprightEveryTextStandsInTheColumnClearOfTheOthers) {
  const struct {
    const char* view;
    Insets insets;
  } shapes[] = {{"view 390 844 47 0 34 0\n", {47, 0, 34, 0}},
                {"view 375 667 20 0 0 0\n", {20, 0, 0, 0}},
                {"view 360 800 24 0 0 0\n", {24, 0, 0, 0}},
                {"view 820 1180\n", {}},
                {"view 768 1024\n", {}}};
  for (const auto& shape : shapes) {
    for (const char* button : {"PokerJOB", "PokerDDBP", "PokerTDBP"}) {
      for (double bpl : {1, 10}) {
        SCOPED_TRACE(std::string(shape.view) + button + " at " + std::to_string(int(bpl)));
        DriveSteps s;
        s.Run(shape.view);
        const std::vector<Shown> texts = OverlayTexts(s, button, bpl);
        const View& v = TheEngine(s).view();
        ASSERT_FALSE(v.Cut()) << "the board has the column to itself";
        ASSERT_LT(v.area.right - v.area.left, kScreenWidth) << "the upright column";
        double css[kFontCount] = {};
        std::istringstream fonts(s.Run("fonts\n"));
        for (int font; fonts >> font;) fonts >> css[font];
        // As wide as the game reckons lettering when it breaks lines, about its middle.
        std::vector<Box> boxes;
        for (const Shown& t : texts) {
          const Box capitals = testing_screens::TextBox(t.font, t.x, t.y, t.text);
          const double half = EstimatedWidth(t.font, t.text) / 2 * v.textScale;
          boxes.push_back({t.x - half, capitals.top, t.x + half,
                           capitals.top + (capitals.bottom - capitals.top) * v.textScale});
        }
        ASSERT_GT(texts.size(), 60u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
          EXPECT_GE(css[texts[i].font], 11) << texts[i];
          EXPECT_GE(v.ToViewport(boxes[i].left, 0).x, shape.insets.left) << texts[i];
          EXPECT_LE(v.ToViewport(boxes[i].right, 0).x, v.width - shape.insets.right) << texts[i];
          EXPECT_GE(v.ToViewport(0, boxes[i].top).y, shape.insets.top) << texts[i];
          EXPECT_LE(v.ToViewport(0, boxes[i].bottom).y, v.height - shape.insets.bottom) << texts[i];
          for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << texts[i] << " and " << texts[j];
        }
        double lowest = 0;
        for (const Box& b : boxes) lowest = std::max(lowest, b.bottom);
        const double foot = v.safe.bottom;
        EXPECT_LT(foot - lowest, 0.12 * (foot - v.safe.top)) << "bare under the last line";
        // A tap low on the board, over the deck where DEAL/DRAW stands under it; in a view with
        // no pieces the view's places are the screen's.
        const int low = static_cast<int>(v.safe.bottom - 60);
        ASSERT_GT(low, kScreenHeight);
        s.Run("tap 600 " + std::to_string(low) + "\nframes 1\n");
        EXPECT_FALSE(PaytableShown(TheEngine(s)));
        EXPECT_EQ(State(s).ispicking, 0) << "the tap closed the board and dealt nothing";
        EXPECT_TRUE(TheEngine(s).view().Cut());
        EXPECT_TRUE(s.ok()) << s.errors();
      }
    }
  }
}

}  // namespace
}  // namespace velmora
