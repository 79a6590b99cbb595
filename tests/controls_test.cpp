// The bet and option controls and the way back to the menu, played through velmora-drive
// scripts on the whole game: what each tap changes, sounds and stores, and when it is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drive_fixture.h"
#include "game.h"
#include "platform/numbers.h"
#include "state/denominations.h"

namespace velmora {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The value of a key in a section of INI text, as written; empty when missing.
std::string IniValue(const std::string& text, const std::string& section, const std::string& key) {
  std::string current;
  for (const std::string& line : SplitLines(text)) {
    if (line.starts_with("[")) {
      current = line.substr(1, line.find(']') - 1);
    } else if (current == section && line.starts_with(key + " = ")) {
      return line.substr(key.size() + 3);
    }
  }
  return {};
}

using Sounds = std::vector<std::string>;

// The sounds a control's tap could make, so that a hand's own sounds in the same frame do not
// hide a refused tap that was heard.
Sounds ControlSounds(const Sounds& sounds) {
  Sounds out;
  for (const std::string& s : sounds)
    if (s == "play MenuSelect" || s == "play MaxedCreditts") out.push_back(s);
  return out;
}

// The game opened on the table of the first game type, its save file at a known path so that
// a test can tell whether a step stored anything at all (every store replaces the file).
class Session {
 public:
  Session() {
    static int count = 0;
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("velmora-controls-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(dir_);
    Run("save " + (dir_ / "savedata.ini").string() + "\nstart\ntap PokerJOB\nframes 2\nsounds\n");
  }
  ~Session() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Run(const std::string& script) {
    const std::string out = steps_.Run(script);
    EXPECT_TRUE(steps_.ok()) << steps_.errors();
    return out;
  }
  // Taps an object and runs the frame that handles the tap.
  void Tap(const std::string& name) { Run("tap " + name + "\nframes 1\n"); }

  Engine& engine() { return steps_.session().game()->engine; }
  GlobalState& g() { return steps_.session().game()->state; }
  std::string Screen() { return std::string(engine().screen()->name); }
  int FrameOf(const std::string& name) {
    const Object* o = engine().Find(name);
    return o == nullptr ? -1 : o->ShownFrame();
  }
  bool Exists(const std::string& name) { return engine().Find(name) != nullptr; }

  Sounds TakeSounds() { return SplitLines(Run("sounds\n")); }
  std::string File() { return Run("file\n"); }
  std::string Saved(const std::string& section, const std::string& key) {
    return IniValue(File(), section, key);
  }
  // Changes each time the file is stored.
  ino_t FileIdentity() {
    struct stat st {};
    EXPECT_EQ(::stat((dir_ / "savedata.ini").c_str(), &st), 0);
    return st.st_ino;
  }

 private:
  std::filesystem::path dir_;
  DriveSteps steps_;
};

constexpr const char* kRoyalFlush = "9 10 11 12 13";
constexpr const char* kHoldAll =
    "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n";

// Deals the cards, holds all five and queues the DRAW press; with nothing to draw, the hand
// is settled in the third frame run after it.
std::string HeldHand(const std::string& cards) {
  return "cards " + cards + "\ntap DealSpin\nuntil stopped = 6\n" + kHoldAll + "tap DealSpin\n";
}

struct Step {
  double value;
  const char* sound;
};

struct Cycle {
  const char* control;
  const char* field;
  std::vector<Step> steps;
  const char* savedKey;  // in "prefs"; nullptr when the control stores nothing
};

TEST(ControlsCycle, EachTapStepsItsValueWithItsSoundAndStoresOnlyTheSettings) {
  const Cycle cycles[] = {
      {"BetPerLine",
       "bpl",
       {{2, "MenuSelect"},
        {3, "MenuSelect"},
        {4, "MenuSelect"},
        {5, "MenuSelect"},
        {10, "MaxedCreditts"},
        {1, "MenuSelect"}},
       nullptr},
      {"SelectLines", "lines", {{2, "MenuSelect"}, {3, "MenuSelect"}, {1, "MenuSelect"}}, nullptr},
      {"SpeedPick",
       "speedpick",
       {{3, "MenuSelect"}, {4, "MenuSelect"}, {1, "MenuSelect"}, {2, "MenuSelect"}},
       "speedpick"},
      {"BlankCredit", "showcredits", {{0, "MenuSelect"}, {1, "MenuSelect"}}, nullptr},
  };
  for (const Cycle& c : cycles) {
    SCOPED_TRACE(c.control);
    Session s;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.value);
      const ino_t before = s.FileIdentity();
      s.Tap(c.control);
      EXPECT_EQ(*FindField(s.g(), c.field), step.value);
      EXPECT_EQ(s.TakeSounds(), Sounds{std::string("play ") + step.sound});
      if (c.savedKey != nullptr) {
        EXPECT_EQ(s.Saved("prefs", c.savedKey), ExactText(step.value));
      } else {
        EXPECT_EQ(s.FileIdentity(), before) << "stored something";
      }
    }
  }
}

TEST(ControlsCycle, SpeedPickShowsOneFrameASpeedAndKeepsItForAnyOtherValue) {
  Session s;
  for (double speed : {1, 2, 3, 4}) {
    s.g().speedpick = speed;
    s.Run("frames 1\n");
    EXPECT_EQ(s.FrameOf("SpeedPick"), speed - 1);
  }
  for (double odd : {0.0, 5.0, -1.0}) {
    s.g().speedpick = odd;
    s.Run("frames 1\n");
    EXPECT_EQ(s.FrameOf("SpeedPick"), 3) << odd;
  }
}

TEST(ControlsDenomination, EachButtonSelectsAndStoresItsValueOnceSilentlyAfter) {
  for (const Denomination& d : Denominations()) {
    SCOPED_TRACE(d.button);
    Session s;
    const std::string button(d.button);
    // The first launch plays at 1 cent: that button is already the selected one.
    const bool selected = d.cents == 1;
    ino_t before = s.FileIdentity();
    s.Tap(button);
    EXPECT_EQ(s.g().denom, d.cents);
    if (selected) {
      EXPECT_EQ(s.TakeSounds(), Sounds{});
      EXPECT_EQ(s.FileIdentity(), before) << "stored the denomination it already had";
    } else {
      EXPECT_EQ(s.TakeSounds(), Sounds{"play MenuSelect"});
      EXPECT_EQ(s.Saved("prefs", "denom"), ExactText(d.cents));
    }
    for (const Denomination& other : Denominations())
      EXPECT_EQ(s.FrameOf(std::string(other.button)), &other == &d ? 0 : 1) << other.button;

    before = s.FileIdentity();
    s.Tap(button);
    EXPECT_EQ(s.TakeSounds(), Sounds{});
    EXPECT_EQ(s.FileIdentity(), before) << "a second tap stored again";
  }
}

TEST(ControlsDenomination, CountsForMoneyOnlyFromTheNextVisitToTheTable) {
  Session s;
  s.Tap("Denomination25");
  s.Tap("BlankCredit");
  s.Tap("SelectLines");
  // The read-out shows the new denomination at once.
  const std::string texts = s.Run("texts\n");
  EXPECT_NE(texts.find("760 519 2 65280 \"25\xC2\xA2\""), std::string::npos) << texts;
  EXPECT_EQ(s.FrameOf("Denomination25"), 0);

  // The deal still takes 2 lines x 1 credit at the old cent per credit.
  s.Run("tap DealSpin\nframes 1\n");
  EXPECT_EQ(s.g().credit, 499.98);
  EXPECT_EQ(s.g().credits, 49998);

  // Leaving abandons the hand; coming back converts the balance at 25 cents, and the bet and
  // the dollars display chosen before are gone.
  s.Run("back\nframes 1\nframes 1\ntap PokerJOB\nframes 2\n");
  ASSERT_EQ(s.Screen(), "GameRoom");
  EXPECT_EQ(s.g().denom2, 0.25);
  EXPECT_EQ(s.g().credits, 2000);  // 499.98 / 0.25 = 1999.92
  EXPECT_EQ(s.g().showcredits, 1);
  EXPECT_EQ(s.g().lines, 1);
  s.Run("tap DealSpin\nframes 1\n");
  EXPECT_EQ(s.g().credit, 499.73);
  EXPECT_EQ(s.g().credits, 1999);
}

// Taps a cycling control until the field holds the value.
void SetTo(Session& s, const std::string& control, const char* field, double value) {
  for (int i = 0; i < 7 && *FindField(s.g(), field) != value; ++i) s.Tap(control);
  ASSERT_EQ(*FindField(s.g(), field), value) << control;
}

TEST(ControlsBetMax, TakesATapUnlessTheBetIsAlreadyThreeLinesAtTen) {
  struct Case {
    double lines, bpl;
    bool accepted;
  };
  const Case cases[] = {
      {1, 1, true}, {3, 5, true}, {2, 10, true}, {3, 1, true}, {3, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines at " << c.bpl);
    Session s;
    SetTo(s, "SelectLines", "lines", c.lines);
    SetTo(s, "BetPerLine", "bpl", c.bpl);
    s.TakeSounds();
    EXPECT_EQ(s.FrameOf("BetMax"), c.accepted ? 0 : 1);

    s.Tap("BetMax");
    EXPECT_EQ(s.g().lines, 3);
    EXPECT_EQ(s.g().bpl, 10);
    EXPECT_EQ(s.TakeSounds(), c.accepted ? Sounds{"play MaxedCreditts"} : Sounds{});
    EXPECT_EQ(s.FrameOf("BetMax"), 1);
  }
}

// The states of a hand in which the controls are tried, each reached by a script.
struct HandState {
  const char* name;
  std::string script;
  bool intoInterlude;  // an advert waits when the hand, which pays nothing, is settled
};

const HandState kHandStates[] = {
    {"dealing", "tap DealSpin\nframes 1\n", false},
    {"holding", "tap DealSpin\nuntil stopped = 6\n", false},
    {"drawing", "tap DealSpin\nuntil stopped = 6\ntap DealSpin\nframes 1\n", false},
    {"settling", HeldHand(kRoyalFlush) + "until win > 0\n", false},
    {"advert interlude", "cards 1 16 32 47 10 15 30 46 22 38\ntap DealSpin\nuntil stopped = 6\n",
     true},
};

void Reach(Session& s, const HandState& state) {
  s.Run(state.script);
  if (state.intoInterlude) {
    s.g().adisready = 1;
    s.Run("tap DealSpin\nuntil stopped = 12\nframes 2\n");
    ASSERT_TRUE(s.Exists("AdTransparent"));
  }
}

TEST(ControlsRefused, DuringAHandOnlyTheDenominationAndSpeedWhileHoldingAct) {
  struct Control {
    const char* name;
    const char* field;
    bool framed;  // shows frame 1 while it refuses
  };
  const Control controls[] = {
      {"BetPerLine", "bpl", true},       {"SelectLines", "lines", true},
      {"BetMax", "lines", true},         {"BlankCredit", "showcredits", false},
      {"SpeedPick", "speedpick", false}, {"Denomination25", "denom", false},
  };
  const char* const watched[] = {"bpl", "lines", "showcredits", "speedpick", "denom"};
  for (const HandState& state : kHandStates) {
    for (const Control& c : controls) {
      SCOPED_TRACE(::testing::Message() << c.name << " while " << state.name);
      const std::string name = c.name;
      const bool accepted =
          name == "Denomination25" || (name == "SpeedPick" && std::string(state.name) == "holding");
      Session s;
      Reach(s, state);
      ASSERT_EQ(s.g().ispicking, 1);
      std::vector<double> before;
      for (const char* f : watched) before.push_back(*FindField(s.g(), f));
      const ino_t stored = s.FileIdentity();
      s.TakeSounds();

      s.Tap(c.name);
      for (std::size_t i = 0; i < std::size(watched); ++i) {
        const bool changes = accepted && std::string(watched[i]) == c.field;
        EXPECT_EQ(*FindField(s.g(), watched[i]) != before[i], changes) << watched[i];
      }
      EXPECT_EQ(ControlSounds(s.TakeSounds()), accepted ? Sounds{"play MenuSelect"} : Sounds{});
      if (accepted) {
        EXPECT_EQ(s.Saved("prefs", c.field), ExactText(*FindField(s.g(), c.field)));
      } else {
        EXPECT_EQ(s.FileIdentity(), stored) << "a refused tap stored something";
      }
      if (c.framed) {
        EXPECT_EQ(s.FrameOf(c.name), 1);
      }
    }
  }
}

TEST(ControlsBetChange, AfterAWinEmptiesTheTableButKeepsTheEarnedMultipliers) {
  // Two lines at 10 hold a full house: both pay and earn 12 for the next hand.
  for (const char* control : {"BetPerLine", "SelectLines", "BetMax"}) {
    SCOPED_TRACE(control);
    Session s;
    s.Tap("SelectLines");
    for (int i = 0; i < 5; ++i) s.Tap("BetPerLine");
    ASSERT_EQ(s.g().bpl, 10);
    s.Run(HeldHand("13 26 39 12 25") + "until ispicking = 0\n");
    ASSERT_TRUE(s.Exists("WinRed1"));
    ASSERT_TRUE(s.Exists("WinBlue2"));
    ASSERT_TRUE(s.Exists("HeldButton1"));
    ASSERT_EQ(s.engine().Count("Times12"), 2);
    ASSERT_EQ(s.g().win, 90);

    s.Tap(control);
    for (const char* gone : {"WinRed1", "WinBlue2", "HeldButton1", "HeldButton3", "HeldButton5"})
      EXPECT_FALSE(s.Exists(gone)) << gone;
    EXPECT_TRUE(std::all_of(s.g().z.begin(), s.g().z.end(), [](double c) { return c == 0; }));
    EXPECT_EQ(s.g().win, 0);
    EXPECT_EQ(s.g().gameover, 0);
    EXPECT_EQ(s.g().stopped, 12);
    EXPECT_EQ(s.g().next1, 12);
    EXPECT_EQ(s.g().next2, 12);
    EXPECT_EQ(s.engine().Count("Times12"), 2);
    const std::string texts = s.Run("texts\n");
    EXPECT_NE(texts.find("\"GAME OVER\""), std::string::npos) << texts;
    EXPECT_EQ(texts.find("\"WINNER!\""), std::string::npos) << texts;

    // The multipliers still come into the next hand.
    s.Run("tap DealSpin\nframes 1\n");
    EXPECT_EQ(s.g().multi1, 12);
    EXPECT_EQ(s.g().multi2, 12);
  }
}

TEST(ControlsLeave, StopsOnlyTheTableSoundsPlayingAndShowsTheMenuWithTheWinKept) {
  struct Case {
    const char* name;
    std::string script;  // ends with the sound playing
    const char* leave;   // "back" or "tap HomeMenu"
    Sounds heard;
    double credit;  // balance once left: the stake taken, any win added
  };
  const Case cases[] = {
      // 250 credits count up to the long song, two at a time.
      {"royal flush counting up",
       HeldHand(kRoyalFlush) + "until win >= 40\n",
       "back",
       {"stop WinningLongSong"},
       502.49},
      // Four aces pay 25, counted up one at a time.
      {"four of a kind counting up",
       HeldHand("13 26 39 52 1") + "until win >= 5\n",
       "tap HomeMenu",
       {"stop WinningCountUp", "play MenuSelect"},
       500.24},
      {"card drawn",
       "tap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil z1 = 0\nuntil z1 != 0\n",
       "back",
       {"stop CardShowingSound"},
       499.99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.Run(c.script);
    ASSERT_EQ(s.g().ispicking, 1);
    s.TakeSounds();
    s.Run(std::string(c.leave) + "\nframes 1\n");
    EXPECT_EQ(s.TakeSounds(), c.heard);
    EXPECT_EQ(s.Screen(), "MainMenu");
    EXPECT_EQ(s.g().credit, c.credit);
    EXPECT_EQ(s.Saved("fakemoney", "credit"), ExactText(c.credit));
  }
}

TEST(ControlsLeave, AWinSettledInTheLeavingFrameIsCreditedAndStored) {
  for (const char* leave : {"back", "tap HomeMenu"}) {
    SCOPED_TRACE(leave);
    Session s;
    // All five held: the frame after the draw's end is the settlement's.
    s.Run(HeldHand(kRoyalFlush) + "until stopped = 12\n");
    ASSERT_EQ(s.g().royals, 0);
    s.Run(std::string(leave) + "\nframes 1\n");
    ASSERT_EQ(s.Screen(), "MainMenu");
    EXPECT_EQ(s.g().royals, 1) << "the leaving frame was not the settlement's";
    // 500 - 0.01 staked + 250 credits at 1 cent.
    EXPECT_EQ(s.g().credit, 502.49);
    const std::string file = s.File();
    EXPECT_EQ(IniValue(file, "fakemoney", "credit"), "502.49");
    EXPECT_EQ(IniValue(file, "fakemoney", "royals"), "1");
    EXPECT_EQ(IniValue(file, "fakemoney", "wins"), "1");
    EXPECT_EQ(IniValue(file, "stats", "jacksorbetter"), "2.49");

    // Back at the table the balance reads in credits with the win in it.
    s.Run("tap PokerJOB\nframes 2\n");
    EXPECT_EQ(s.g().credits, 50249);
  }
}

TEST(ControlsLeave, NothingHappensWhileTheAdvertInterludeStands) {
  for (const char* leave : {"back", "tap HomeMenu"}) {
    SCOPED_TRACE(leave);
    Session s;
    Reach(s, kHandStates[4]);
    s.TakeSounds();
    s.Run(std::string(leave) + "\nframes 1\n");
    EXPECT_EQ(s.Screen(), "GameRoom");
    EXPECT_EQ(s.TakeSounds(), Sounds{});
    EXPECT_TRUE(s.Exists("AdTransparent"));
  }
}

}  // namespace
}  // namespace velmora
