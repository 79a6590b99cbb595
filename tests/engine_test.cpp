#include "platform/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "null_devices.h"
#include "platform/platform.h"
#include "state/global_state.h"

namespace velmora {
namespace {

const PictureInfo kSquare{1, 20, 20, 0, 0, 4};     // placed by its top-left corner
const PictureInfo kCentred{2, 40, 20, 20, 10, 6};  // placed by its centre
const PictureInfo kStopper{3, 80, 4, 0, 0, 1};

// One frame of a picture as the default drawing step painted it.
struct Painted {
  int picture;
  int frame;
  double x, y;
  bool operator==(const Painted&) const = default;
};

// The painter the engine draws with, and the log of every handler call the probes note, each
// with the frame it happened in.
class Recorder : public NullPainter {
 public:
  struct Note {
    std::int64_t frame;
    std::string what;
  };
  std::vector<Note> notes;
  std::vector<Painted> painted;

  void Picture(int picture, int frame, double x, double y) override {
    painted.push_back({picture, frame, x, y});
  }
};

Recorder& Rec(Engine& e) {
  return static_cast<Recorder&>(e.platform().painter);
}

// An object that notes every handler call as "<name> <handler>" and then runs `act`, so each
// test gives it just the behaviour it needs.
class Probe : public Object {
 public:
  explicit Probe(std::string_view name, const PictureInfo* picture = &kSquare)
      : Object(name, picture) {
    takesTaps = true;
  }
  std::function<void(Probe&, Engine&, std::string_view what)> act;

  void OnCreate(Engine& e) override { Seen(e, "create"); }
  void OnScreenStart(Engine& e) override { Seen(e, "start"); }
  void OnTimer(Engine& e, int timer) override { Seen(e, "timer" + std::to_string(timer)); }
  void OnTap(Engine& e) override { Seen(e, "tap"); }
  void OnUpdate(Engine& e) override { Seen(e, "update"); }
  void OnAnimationEnd(Engine& e) override { Seen(e, "animationEnd"); }
  void OnTouch(Engine& e, Object& other) override { Seen(e, "touch " + std::string(other.name)); }
  void OnDraw(Engine& e, Painter&) override { Seen(e, "draw"); }

 private:
  void Seen(Engine& e, const std::string& what) {
    Rec(e).notes.push_back({e.now(), std::string(name) + " " + what});
    if (act) act(*this, e, what);
  }
};

class NoIni : public IniStore {
 public:
  void Open() override {}
  double Read(std::string_view, std::string_view) override { return 0; }
  void Write(std::string_view, std::string_view, double) override {}
  void Close() override {}
};

const Screen kEmpty{"Empty", [](Engine&) {}};

// An engine on an empty screen with everything it does recorded.
struct Rig {
  Recorder rec;
  NullAudio audio;
  NullRandom random;
  NoIni ini;
  NoAdService ads;
  NullHost host;
  Platform platform{rec, audio, random, ini, ads, host};
  GlobalState state;
  Engine engine{state, platform};

  Rig() { engine.Start(kEmpty); }
  Probe& Make(std::string_view name, double x = 0, double y = 0) {
    return engine.Create<Probe>(x, y, name);
  }
  void RunTo(std::int64_t frame) {
    while (engine.now() < frame) engine.Frame();
  }
  // The frames in which exactly this note was made.
  std::vector<std::int64_t> When(std::string_view what) const {
    std::vector<std::int64_t> frames;
    for (const auto& n : rec.notes)
      if (n.what == what) frames.push_back(n.frame);
    return frames;
  }
  // The notes of one frame in order, or only those of one handler ("tap", "timer", ...).
  std::vector<std::string> Notes(std::int64_t frame, std::string_view handler = "") const {
    std::string key = " ";
    key += handler;
    std::vector<std::string> out;
    for (const auto& n : rec.notes)
      if (n.frame == frame && n.what.find(key) != std::string::npos) out.push_back(n.what);
    return out;
  }
  bool Noted(std::int64_t frame, std::string_view what) const {
    const auto notes = Notes(frame);
    return std::find(notes.begin(), notes.end(), what) != notes.end();
  }
};

class EngineTest : public ::testing::Test, public Rig {};

using FrameList = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

TEST(EngineFrames, TurnsSecondsIntoAtLeastOneFrameRoundingHalvesAwayFromZero) {
  const struct {
    double seconds;
    int frames;
  } cases[] = {{0.5, 30},     {0.25, 15},    {0.15, 9}, {0.05, 3}, {1.0 / 8, 8},
               {1.0 / 12, 5}, {1.0 / 25, 2}, {1.5, 90}, {5, 300},  {1.0 / 40, 2},
               {1.0 / 60, 1}, {0.001, 1},    {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(Frames(c.seconds), c.frames) << c.seconds;
}

TEST_F(EngineTest, TimerFiresOnceNFramesAfterTheFrameThatArmedItWhateverPhaseArmedIt) {
  // A has a handler call of every kind in frame 5; the one named by the case arms timer 3.
  const PictureInfo fiveFrames{4, 20, 20, 0, 0, 5};
  for (std::string_view phase : {"timer0", "tap", "update", "animationEnd", "touch B", "draw"})
    for (int n : {1, 2, 7}) {
      SCOPED_TRACE(std::string(phase) + " for " + std::to_string(n));
      Rig r;
      Probe& a = r.engine.Create<Probe>(0, 0, "A", &fiveFrames);
      r.Make("B");
      a.takesTouches = true;
      a.frameSpeed = 1;
      a.Arm(r.engine, 0, 5);
      a.act = [phase, n](Probe& self, Engine& e, std::string_view what) {
        if (what == phase && e.now() == 5) self.Arm(e, 3, n);
      };
      r.RunTo(4);
      r.engine.QueueTap(5, 5);
      r.RunTo(20);
      EXPECT_EQ(r.When("A timer3"), FrameList{5 + n});
    }
}

TEST_F(EngineTest, ArmingAgainReplacesTheCount) {
  // K, earlier in creation order, re-arms A's timer 3 from its own timer in frame 4.
  const struct {
    int first, again;
    FrameList fires;
  } cases[] = {
      {10, 3, {7}},    // shortened
      {5, 20, {24}},   // lengthened
      {4, 6, {10}},    // due in frame 4, replaced before its turn came
      {2, 1, {2, 5}},  // already fired: armed afresh
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Rig r;
    Probe& k = r.Make("K");
    Probe& a = r.Make("A");
    k.act = [&a, again = c.again](Probe&, Engine& e, std::string_view what) {
      if (what == "timer0") a.Arm(e, 3, again);
    };
    k.Arm(r.engine, 0, 4);
    a.Arm(r.engine, 3, c.first);
    r.RunTo(30);
    EXPECT_EQ(r.When("A timer3"), c.fires);
  }
}

TEST_F(EngineTest, TimerArmedFromATimerFiresInTheNextFrameNeverTheSame) {
  Probe& a = Make("A");
  Probe& b = Make("B");
  Probe& c = Make("C");
  b.act = [&](Probe& self, Engine& e, std::string_view what) {
    if (what != "timer8") return;
    for (int t : {9, 10, 11}) self.Arm(e, t, 1);
    a.Arm(e, 0, 1);  // earlier in creation order
    c.Arm(e, 0, 1);  // later in creation order
  };
  b.Arm(engine, 8, 2);
  RunTo(5);
  EXPECT_EQ(Notes(2, "timer"), Texts{"B timer8"});
  EXPECT_EQ(Notes(3, "timer"),
            (Texts{"A timer0", "B timer9", "B timer10", "B timer11", "C timer0"}));
  EXPECT_EQ(Notes(4, "timer"), Texts{});
}

TEST_F(EngineTest, TimersFireInCreationOrderThenIndexOrderAndStopWithTheirObject) {
  Probe& a = Make("A");
  Probe& b = Make("B");
  Probe& c = Make("C");
  c.act = [](Probe& self, Engine& e, std::string_view what) {
    if (what == "timer1") e.Remove(self);
  };
  const std::pair<Probe*, int> arms[] = {{&b, 5}, {&a, 7}, {&c, 4}, {&c, 1}, {&a, 2}, {&b, 0}};
  for (auto [object, timer] : arms) object->Arm(engine, timer, 3);
  RunTo(4);
  EXPECT_EQ(Notes(3, "timer"), (Texts{"A timer2", "A timer7", "B timer0", "B timer5", "C timer1"}));
  EXPECT_EQ(Notes(4), (Texts{"A update", "B update", "A draw", "B draw"}));
}

TEST_F(EngineTest, SuspendedTimerFiresWithTheFramesItHadLeft) {
  // K, first in creation order, suspends the rest from its timer 0 in frame f and resumes
  // them from its timer 1 in frame r; A's timer 3 was due in frame d.
  const struct {
    int due, suspend, resume, fires;
  } cases[] = {
      {10, 4, 20, 26},
      {10, 4, 6, 12},
      {10, 4, 4, 10},    // suspended and resumed in one frame: nothing lost
      {10, 10, 15, 16},  // due in the frame it was suspended, before its turn came
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.suspend) + " to " + std::to_string(c.resume));
    Rig r;
    Probe& k = r.Make("K");
    Probe& a = r.Make("A");
    k.act = [](Probe& self, Engine& e, std::string_view what) {
      if (what == "timer0") e.SuspendAllBut(self);
      if (what == "timer1") e.ResumeAll();
    };
    k.Arm(r.engine, 0, c.suspend);
    k.Arm(r.engine, 1, c.resume);
    a.Arm(r.engine, 3, c.due);
    r.RunTo(40);
    EXPECT_EQ(r.When("A timer3"), FrameList{c.fires});
  }
}

TEST_F(EngineTest, TimersOfASuspendedObjectCanBeArmedAndDisarmed) {
  Probe& k = Make("K");
  Probe& a = Make("A");
  a.Arm(engine, 1, 3);
  a.Arm(engine, 2, 5);
  RunTo(2);
  engine.SuspendAllBut(k);
  RunTo(4);
  a.Arm(engine, 1, 4);
  a.Disarm(2);
  EXPECT_TRUE(a.Armed(1));
  EXPECT_FALSE(a.Armed(2));
  RunTo(10);
  engine.ResumeAll();
  RunTo(30);
  EXPECT_EQ(When("A timer1"), FrameList{14});
  EXPECT_EQ(When("A timer2"), FrameList{});
}

TEST_F(EngineTest, SuspendedObjectIsNotUpdatedDrawnTappedMovedAnimatedTouchedOrTimed) {
  Probe& a = Make("A", 100, 100);
  a.speed = 2;
  a.frameSpeed = 1;
  a.takesTouches = true;
  a.Arm(engine, 0, 4);
  Make("B", 100, 100);
  Probe& k = Make("K", 100, 100);  // the one left running, touching both
  k.takesTouches = true;
  RunTo(2);
  const double x = a.x, frame = a.frame;
  engine.SuspendAllBut(k);
  engine.QueueTap(115, 115);
  RunTo(6);
  EXPECT_EQ(Notes(3), (Texts{"K tap", "K update", "K draw"}));
  for (std::int64_t f = 4; f <= 6; ++f) EXPECT_EQ(Notes(f), (Texts{"K update", "K draw"})) << f;
  EXPECT_EQ(a.x, x);
  EXPECT_EQ(a.prevX, x - 2);  // still the step it took in frame 2
  EXPECT_EQ(a.frame, frame);
  engine.ResumeAll();
  RunTo(7);
  EXPECT_EQ(a.x, x + 2);
  EXPECT_EQ(a.frame, frame + 1);
  EXPECT_EQ(Notes(7), (Texts{"A update", "B update", "K update", "A touch B", "A touch K",
                             "K touch A", "K touch B", "A draw", "B draw", "K draw"}));
  RunTo(10);
  EXPECT_EQ(When("A timer0"), FrameList{8});  // two of its four frames were left
}

TEST_F(EngineTest, TapReachesEveryTapTakerUnderThePointInCreationOrder) {
  // Creation order, front-to-back order and back-to-front order all differ here.
  Make("A", 100, 100).depth = 0;
  Make("B", 95, 95).depth = -5;  // covers part of A
  Make("C", 105, 105).depth = 5;
  Make("Deaf", 100, 100).takesTaps = false;
  Make("Far", 300, 300);
  engine.QueueTap(108, 108);
  engine.QueueTap(305, 305);
  engine.QueueTap(101, 101);
  RunTo(1);
  EXPECT_EQ(Notes(1, "tap"), (Texts{"A tap", "B tap", "C tap", "Far tap", "A tap", "B tap"}));
}

TEST_F(EngineTest, TapLandsInsideTheBoxPlacedByThePictureOrigin) {
  engine.Create<Probe>(100, 100, "P", &kCentred);  // box 80..120 by 90..110
  const struct {
    double x, y;
    bool inside;
  } cases[] = {{80, 90, true},    {119.9, 109.9, true}, {100, 100, true},   {120, 100, false},
               {100, 110, false}, {79.9, 100, false},   {100, 89.9, false}, {0, 0, false}};
  for (const auto& c : cases) {
    engine.QueueTap(c.x, c.y);
    engine.Frame();
    EXPECT_EQ(Noted(engine.now(), "P tap"), c.inside) << c.x << "," << c.y;
  }
}

TEST_F(EngineTest, TapRecipientsAreFixedBeforeTheFirstOfThemHandlesIt) {
  Probe& a = Make("A");
  Probe& b = Make("B");
  Probe& c = Make("C");
  a.act = [&c](Probe&, Engine& e, std::string_view what) {
    if (what != "tap") return;
    e.Create<Probe>(0, 0, "D").speed = 3;
    e.Remove(c);
  };
  b.act = [](Probe& self, Engine& e, std::string_view what) {
    if (what == "tap") e.Remove(self);
  };
  engine.QueueTap(5, 5);
  RunTo(2);
  // D, made during the tap, misses it but is updated, moved and drawn in the same frame; C,
  // removed before its turn, and B, removed by its own handler, get nothing more.
  EXPECT_EQ(Notes(1),
            (Texts{"A tap", "D create", "B tap", "A update", "D update", "A draw", "D draw"}));
  EXPECT_EQ(Notes(2), (Texts{"A update", "D update", "A draw", "D draw"}));
  EXPECT_EQ(engine.Find("D")->x, 6);
  EXPECT_EQ(engine.Count("B") + engine.Count("C"), 0);
}

TEST_F(EngineTest, ObjectsResumedByATapDoNotGetThatTap) {
  Probe& overlay = Make("Overlay");
  Make("A");  // later in creation order, so a list built as the tap goes would reach it
  engine.SuspendAllBut(overlay);
  overlay.act = [](Probe& self, Engine& e, std::string_view what) {
    if (what != "tap") return;
    e.Remove(self);
    e.ResumeAll();
  };
  engine.QueueTap(5, 5);
  RunTo(1);
  EXPECT_EQ(Notes(1), (Texts{"Overlay tap", "A update", "A draw"}));
  engine.QueueTap(5, 5);
  RunTo(2);
  EXPECT_EQ(Notes(2, "tap"), Texts{"A tap"});
}

TEST_F(EngineTest, BackKeyIsPressedOnlyInTheFrameAfterItWasQueued) {
  Probe& a = Make("A");
  Texts pressed;
  a.act = [&pressed](Probe& self, Engine& e, std::string_view what) {
    if (what == "timer0") self.Arm(e, 0, 1);
    if (e.BackPressed()) pressed.push_back(std::to_string(e.now()) + " " + std::string(what));
  };
  a.Arm(engine, 0, 1);
  RunTo(2);
  engine.QueueBack();
  engine.QueueBack();  // one press, however often the host reports it
  RunTo(6);
  EXPECT_EQ(pressed, (Texts{"3 update", "3 draw"}));
}

TEST_F(EngineTest, UpdatesRunInCreationOrderWhateverTheDepth) {
  Make("A").depth = 5;
  Probe& b = Make("B");
  b.depth = -5;
  b.act = [](Probe&, Engine& e, std::string_view what) {
    if (what == "update" && e.Count("D") == 0) e.Create<Probe>(0, 0, "D");
  };
  Make("C").depth = 0;
  RunTo(2);
  EXPECT_EQ(Notes(1, "update"), (Texts{"A update", "B update", "C update"}));
  EXPECT_EQ(Notes(2, "update"), (Texts{"A update", "B update", "C update", "D update"}));
}

TEST_F(EngineTest, MotionGoesByDirectionWithNinetyUpAndYGrowingDownward) {
  const struct {
    double direction, dx, dy;
  } straight[] = {{0, 1, 0},   {90, 0, -1}, {180, -1, 0}, {270, 0, 1},
                  {360, 1, 0}, {-90, 0, 1}, {450, 0, -1}};
  for (const auto& c : straight) {
    Rig r;
    Probe& p = r.Make("P", 100, 200);
    p.speed = 3;
    p.direction = c.direction;
    r.RunTo(100);
    // Straight directions stay exactly on the pixel grid, however long the run.
    EXPECT_EQ(p.x, 100 + 300 * c.dx) << c.direction;
    EXPECT_EQ(p.y, 200 + 300 * c.dy) << c.direction;
    EXPECT_EQ(p.prevX, p.x - 3 * c.dx) << c.direction;
    EXPECT_EQ(p.prevY, p.y - 3 * c.dy) << c.direction;
  }
  for (double direction : {45.0, 135.0, 225.0, 315.0}) {
    Rig r;
    Probe& p = r.Make("P", 100, 200);
    p.speed = 2;
    p.direction = direction;
    r.RunTo(10);
    const double radians = direction * std::acos(-1.0) / 180;
    EXPECT_NEAR(p.x, 100 + 20 * std::cos(radians), 1e-9) << direction;
    EXPECT_NEAR(p.y, 200 - 20 * std::sin(radians), 1e-9) << direction;
  }
}

TEST_F(EngineTest, AnimationAdvancesByItsSpeedAndWrapsPastTheLastFrame) {
  // The speed in tenths of a frame per frame, so that the expected frame is whole-number sums.
  const struct {
    int frames, tenths;
  } cases[] = {{4, 10}, {4, 5}, {6, 1}, {8, 1}, {6, 2}, {4, 25}, {1, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames at " + std::to_string(c.tenths) + "/10");
    const PictureInfo picture{5, 20, 20, 0, 0, c.frames};
    Rig r;
    Probe& p = r.engine.Create<Probe>(0, 0, "P", &picture);
    p.frameSpeed = c.tenths / 10.0;
    for (int f = 1; f <= 200; ++f) {
      r.engine.Frame();
      const int tenths = f * c.tenths, lap = 10 * c.frames;
      ASSERT_EQ(p.ShownFrame(), tenths % lap / 10) << "frame " << f;
      const bool wrapped = tenths / lap > (tenths - c.tenths) / lap;
      ASSERT_EQ(r.Noted(f, "P animationEnd"), wrapped) << "frame " << f;
    }
  }
}

TEST_F(EngineTest, TouchTestsSeeWhereEveryObjectStandsAfterMotion) {
  Probe& badge = Make("Badge", 100, 50);  // bottom edge at 70, falling 4 a frame
  badge.speed = 4;
  badge.direction = 270;
  badge.takesTouches = true;
  badge.act = [](Probe& self, Engine&, std::string_view what) {
    if (what != "touch Stopper") return;
    self.x = self.prevX;
    self.y = self.prevY;
    self.speed = 0;
  };
  // Created after the badge and rising 2 a frame for two frames: top edge 78, then 76.
  Probe& stopper = engine.Create<Probe>(100, 80, "Stopper", &kStopper);
  stopper.speed = 2;
  stopper.direction = 90;
  stopper.act = [](Probe& self, Engine& e, std::string_view what) {
    if (what == "update" && e.now() == 3) self.speed = 0;
  };
  RunTo(6);
  // In frame 2 the badge reaches 78 while the stopper has already risen to 76.
  EXPECT_EQ(When("Badge touch Stopper"), FrameList{2});
  EXPECT_EQ(When("Stopper touch Badge"), FrameList{});
  EXPECT_EQ(badge.y, 54);  // put back just above, not touching
}

TEST_F(EngineTest, DrawsUnsuspendedObjectsByDepthGreaterFirstEqualInCreationOrder) {
  const std::pair<const char*, int> depths[] = {
      {"A", 0}, {"B", 10}, {"C", -5}, {"D", 10}, {"E", 0}};
  for (auto [name, depth] : depths) Make(name).depth = depth;
  RunTo(1);
  EXPECT_EQ(Notes(1, "draw"), (Texts{"B draw", "D draw", "A draw", "E draw", "C draw"}));
  engine.Find("C")->depth = 20;
  engine.SuspendAllBut(*engine.Find("C"));
  RunTo(2);
  EXPECT_EQ(Notes(2, "draw"), Texts{"C draw"});
  engine.ResumeAll();
  RunTo(3);
  EXPECT_EQ(Notes(3, "draw"), (Texts{"C draw", "B draw", "D draw", "A draw", "E draw"}));
}

TEST_F(EngineTest, ObjectWithoutDrawingHandlerDrawsItsPictureFrameAtItsOrigin) {
  Object& placed = engine.Create<Object>(100, 50, "Label", &kCentred);
  placed.frame = 2.7;
  engine.Create<Object>(300, 300, "Controller");  // no picture: draws nothing
  RunTo(1);
  EXPECT_EQ(rec.painted, (std::vector<Painted>{{kCentred.id, 2, 80, 40}}));
}

extern const Screen kSecond;
const Screen kFirst{"First", [](Engine& e) {
                      e.Create<Probe>(0, 0, "Old").act = [](Probe& self, Engine& e,
                                                            std::string_view what) {
                        if (what == "start") self.Arm(e, 0, 3);
                        if (what == "timer0") e.GoTo(kSecond);
                      };
                    }};
const Screen kSecond{"Second", [](Engine& e) {
                       e.Create<Probe>(0, 0, "New").act = [](Probe& self, Engine& e,
                                                             std::string_view what) {
                         if (what == "start") self.Arm(e, 0, 2);
                       };
                     }};

TEST_F(EngineTest, ScreenChangeLandsAtTheEndOfTheFrameThatAskedForIt) {
  engine.Start(kFirst);
  EXPECT_EQ(Notes(0), (Texts{"Old create", "Old start"}));
  RunTo(6);
  // The first screen's start handler armed for 3 frames: its third frame.
  EXPECT_EQ(When("Old timer0"), FrameList{3});
  EXPECT_EQ(Notes(3), (Texts{"Old timer0", "Old update", "Old draw", "New create", "New start"}));
  EXPECT_EQ(Notes(4), (Texts{"New update", "New draw"}));
  // Armed for 2 frames by the new screen's start handler: the new screen's second frame.
  EXPECT_EQ(When("New timer0"), FrameList{5});
  EXPECT_EQ(engine.screen(), &kSecond);
  EXPECT_EQ(engine.Find("Old"), nullptr);
}

TEST_F(EngineTest, ObjectCreatedDuringAPhaseTakesPartInTheLaterPhasesOfThatFrame) {
  const PictureInfo twoFrames{6, 20, 20, 0, 0, 2};
  const struct {
    const char* phase;
    bool tapped, updated, moved, drawn;
  } cases[] = {
      {"timer0", true, true, true, true},   {"tap", false, true, true, true},
      {"update", false, false, true, true}, {"animationEnd", false, false, false, true},
      {"draw", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    Rig r;
    Probe& a = r.engine.Create<Probe>(0, 0, "A", &twoFrames);
    a.frameSpeed = 1;
    a.Arm(r.engine, 0, 2);
    a.act = [phase = std::string_view(c.phase)](Probe&, Engine& e, std::string_view what) {
      if (what == phase && e.now() == 2 && e.Count("N") == 0) e.Create<Probe>(0, 0, "N").speed = 5;
    };
    r.RunTo(1);
    r.engine.QueueTap(5, 5);
    r.RunTo(2);
    EXPECT_EQ(r.Noted(2, "N tap"), c.tapped);
    EXPECT_EQ(r.Noted(2, "N update"), c.updated);
    EXPECT_EQ(r.engine.Find("N")->x, c.moved ? 5 : 0);
    EXPECT_EQ(r.Noted(2, "N draw"), c.drawn);
  }
}

// The two forms of a sign that shows by its form whether the bet per line is 10.
class FirstForm : public Probe {
 public:
  FirstForm() : Probe("First") {}
  void OnCreate(Engine& e) override {
    Probe::OnCreate(e);
    frameSpeed = 0.1;
  }
  void OnUpdate(Engine& e) override;
};
class SecondForm : public Probe {
 public:
  SecondForm() : Probe("Second") {}
  void OnCreate(Engine& e) override {
    Probe::OnCreate(e);
    frameSpeed = 0.2;
  }
  void OnUpdate(Engine& e) override {
    Probe::OnUpdate(e);
    if (e.state().bpl != 10) e.TurnInto<FirstForm>(*this, false);
  }
};
void FirstForm::OnUpdate(Engine& e) {
  Probe::OnUpdate(e);
  if (e.state().bpl == 10) e.TurnInto<SecondForm>(*this, true);
}

TEST_F(EngineTest, TurnIntoKeepsPlaceAndAnimationSpeedAndCreatesOnlyWhenAsked) {
  Make("A");
  engine.Create<FirstForm>(30, 40);
  Make("C");
  state.bpl = 5;
  RunTo(1);
  state.bpl = 10;
  RunTo(2);
  // The old form gets no handler after turning; the new one takes its turn from the next phase.
  EXPECT_EQ(Notes(2), (Texts{"A update", "First update", "Second create", "C update", "A draw",
                             "Second draw", "C draw"}));
  state.bpl = 5;
  RunTo(4);
  EXPECT_EQ(When("First create"), FrameList{0});
  EXPECT_EQ(Notes(4, "update"), (Texts{"A update", "First update", "C update"}));
  const Object& sign = *engine.Find("First");
  EXPECT_EQ(sign.frameSpeed, 0.2);
  EXPECT_EQ(sign.x, 30);
  EXPECT_EQ(sign.y, 40);
  EXPECT_EQ(engine.Count("Second"), 0);
}

// An object whose own work ends a still stretch after so many frames.
class Busy : public Object {
 public:
  explicit Busy(std::int64_t still) : Object("Busy", &kSquare), still_(still) {}
  std::int64_t StillFor(const Engine&) const override { return still_; }

 private:
  std::int64_t still_;
};

const PictureInfo kEightFrames{5, 20, 20, 0, 0, 8};
const PictureInfo kOneFrame{6, 20, 20, 0, 0, 1};

TEST(EngineStill, FramesLastUntilTheNextTimerPictureChangeOrAnObjectsOwnChange) {
  // Each made before the first frame, then asked after two frames.
  const struct {
    const char* what;
    std::function<void(Engine&)> make;
    std::int64_t still;
    bool known = true;  // a promise even at 0: the next change is due by the clock
  } cases[] = {
      {"nothing", [](Engine&) {}, Engine::kLongestStill},
      {"a timer due in the next frame",
       [](Engine& e) { e.Create<Object>(0, 0, "T", &kSquare).Arm(e, 3, 3); }, 0},
      // Due in frame 30: frames 3..29 are still.
      {"a timer", [](Engine& e) { e.Create<Object>(0, 0, "T", &kSquare).Arm(e, 3, 30); }, 27},
      {"the sooner of two timers",
       [](Engine& e) {
         Object& o = e.Create<Object>(0, 0, "T", &kSquare);
         o.Arm(e, 0, 300);
         o.Arm(e, 11, 12);
       },
       9},
      // Frame 1.0 is shown in frame 10.
      {"an animation at a tenth of a frame",
       [](Engine& e) { e.Create<Object>(0, 0, "A", &kEightFrames).frameSpeed = 0.1; }, 7},
      // Wraps, and calls its handler, in frame 4.
      {"a one-frame picture's animation",
       [](Engine& e) { e.Create<Object>(0, 0, "A", &kOneFrame).frameSpeed = 0.25; }, 1},
      {"an object with work of its own", [](Engine& e) { e.Create<Busy>(0, 0, 5); }, 5},
      {"motion", [](Engine& e) { e.Create<Object>(0, 0, "M", &kSquare).speed = 0.5; }, 0, false},
      {"a suspended object's timer",
       [](Engine& e) {
         Object& keep = e.Create<Object>(0, 0, "K", &kSquare);
         e.Create<Object>(0, 0, "T", &kSquare).Arm(e, 0, 5);
         e.SuspendAllBut(keep);
       },
       Engine::kLongestStill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    c.make(r.engine);
    r.RunTo(2);
    EXPECT_EQ(r.engine.StillFrames(), c.still);
    EXPECT_EQ(r.engine.NextChangeKnown(), c.known);
  }
}

TEST(EngineStill, AFrameInWhichSomethingHappenedPromisesNothing) {
  Rig r;
  Probe& p = r.Make("P");
  p.Arm(r.engine, 0, 10);
  p.act = [](Probe& self, Engine& e, std::string_view what) {
    if (what == "timer0") e.Create<Object>(self.x, self.y, "Made", &kSquare);
  };
  r.RunTo(9);
  EXPECT_EQ(r.engine.StillFrames(), 0);  // the timer is due next
  r.RunTo(10);
  // Its handler made an object, whose own update has yet to run in a frame of its own.
  EXPECT_EQ(r.engine.StillFrames(), 0);
  r.RunTo(11);
  EXPECT_EQ(r.engine.StillFrames(), Engine::kLongestStill);
}

TEST(EngineStill, InputAndAnyChangeEndTheStillness) {
  const struct {
    const char* what;
    std::function<void(Engine&)> act;
  } cases[] = {
      {"a tap queued", [](Engine& e) { e.QueueTap(1, 1); }},
      {"a back press queued", [](Engine& e) { e.QueueBack(); }},
      {"a screen change asked for", [](Engine& e) { e.GoTo(kEmpty); }},
      {"a new view", [](Engine& e) { e.SetView(FitView(800, 600)); }},
      {"a redraw asked for", [](Engine& e) { e.ForceRedraw(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.Make("P");
    r.RunTo(3);
    ASSERT_GT(r.engine.StillFrames(), 0);
    c.act(r.engine);
    EXPECT_EQ(r.engine.StillFrames(), 0);
    EXPECT_FALSE(r.engine.NextChangeKnown());
  }
}

// An object that shows the next frame of its picture each time its timer fires.
class Ticker : public Object {
 public:
  explicit Ticker(int every) : Object("Ticker", &kEightFrames), every_(every) {}
  void OnCreate(Engine& e) override { Arm(e, 0, every_); }
  void OnTimer(Engine& e, int) override {
    SetFrame((ShownFrame() + 1) % 8);
    Arm(e, 0, every_);
  }

 private:
  int every_;
};

TEST(EngineStill, StillFramesSteppedUndrawnRunTheGameAsAwake) {
  const auto build = [](Rig& r) {
    r.engine.Create<Ticker>(0, 0, 25);
    r.engine.Create<Object>(40, 0, "A", &kEightFrames).frameSpeed = 0.1;
    r.Make("P").act = [](Probe& self, Engine& e, std::string_view what) {
      if (what == "update" && e.now() == 100) self.Arm(e, 2, 45);
    };
  };
  Rig awake, asleep;
  build(awake);
  build(asleep);
  awake.RunTo(300);
  std::int64_t still = 0;
  while (asleep.engine.now() < 300) {
    std::int64_t n = std::min(asleep.engine.StillFrames(), 300 - asleep.engine.now());
    if (n == 0) asleep.engine.Frame();
    for (still += n; n > 0; --n) asleep.engine.StillFrame();
  }
  EXPECT_EQ(asleep.When("P timer2"), awake.When("P timer2"));
  EXPECT_EQ(asleep.When("P timer2"), FrameList{145});
  EXPECT_EQ(asleep.rec.painted, awake.rec.painted);
  EXPECT_EQ(asleep.engine.Find("Ticker")->ShownFrame(), awake.engine.Find("Ticker")->ShownFrame());
  EXPECT_EQ(asleep.engine.Find("A")->frame, awake.engine.Find("A")->frame);
  // The probe draws every frame it is drawn in; the still ones are not.
  EXPECT_LT(asleep.When("P draw").size(), awake.When("P draw").size() / 2);
  EXPECT_GT(still, 150);
}

TEST(EngineStill, UnderACoverNothingIsPaintedAndOnlyWhatTheGameDoesWakes) {
  Rig r;
  Object& a = r.engine.Create<Object>(0, 0, "A", &kEightFrames);
  a.frameSpeed = 0.1;
  r.RunTo(2);
  r.engine.SetCovered(true);
  r.RunTo(3);
  // Not the next picture, in frame 10, but the wrap, in frame 80, ends the stillness.
  EXPECT_EQ(r.engine.StillFrames(), 76);
  const std::size_t painted = r.rec.painted.size();
  r.RunTo(100);
  EXPECT_EQ(r.rec.painted.size(), painted);
  r.engine.SetCovered(false);
  EXPECT_EQ(r.engine.StillFrames(), 0);
  r.RunTo(101);
  EXPECT_EQ(r.rec.painted.size(), painted + 1);
  EXPECT_EQ(r.rec.painted.back().frame, 2);  // 10.1 frames on, round the eight once
}

}  // namespace
}  // namespace velmora
