// The whole game on the headless host, its save file in memory, opened on the table, for the
// tests of the hand: taps on the real controls, queued cards, and every sound, save-file call
// and watched field change noted with the frame it happened in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
#include "hosts/headless/headless.h"
#include "platform/numbers.h"
#include "platform/simple_ini_store.h"
#include "platform/text_storage.h"
#include "save_fakes.h"
#include "state/game_types.h"

namespace velmora::testing_table {

// Something that happened in a frame, the frame counted from a chosen start.
struct Noted {
  std::int64_t frame;
  std::string what;
  bool operator==(const Noted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Noted& n) {
  return out << "{" << n.frame << ", \"" << n.what << "\"}";
}

using Notes = std::vector<Noted>;

// A card by rank (2..10, 11 jack, 12 queen, 13 king, 14 ace) and suit block 0..3.
constexpr int C(int rank, int block) {
  return rank - 1 + 13 * block;
}

// A save file as the game writes it, for a later launch that starts from these figures.
inline std::string LaterLaunch(const std::string& prefs, const std::string& fakemoney) {
  return "[prefs]\nfirstlaunch = 1\n" + prefs + "\n[fakemoney]\n" + fakemoney + "\n";
}

class Table {
 public:
  // Game start from that save file (none: a first launch, 500 dollars), then the table of
  // the game type.
  explicit Table(int pokertype = 1, std::string saved = "")
      : storage_(saved.empty() ? new MemoryTextStorage() : new MemoryTextStorage(saved)),
        store_(std::unique_ptr<TextStorage>(storage_)),
        recording_(store_, log_),
        devices_(recording_, Game::Art()),
        game_(devices_.platform) {
    devices_.audio.clock = &game_.engine;
    game_.Start();
    Open(pokertype);
  }

  GlobalState& g() { return game_.state; }
  Engine& engine() { return game_.engine; }
  HeadlessDevices& devices() { return devices_; }
  std::int64_t now() const { return game_.engine.now(); }
  Object* Find(std::string_view name) { return game_.engine.Find(name); }

  // Cards the next card draws take, in order, before the generator's own.
  void Cards(const std::vector<int>& cards) {
    devices_.random.queued.insert(devices_.random.queued.end(), cards.begin(), cards.end());
  }
  std::size_t CardsLeft() const { return devices_.random.queued.size(); }

  // Queues a tap at the middle of the first object of that name; it is handled in the next
  // frame, which is returned.
  std::int64_t Tap(std::string_view name) {
    const Object* o = game_.engine.Find(name);
    EXPECT_NE(o, nullptr) << "no object named " << name;
    if (o != nullptr) {
      const Box box = o->GetBox();
      game_.engine.QueueTap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
    return now() + 1;
  }
  // Taps and runs the frame that handles the tap; that frame.
  std::int64_t Press(std::string_view name) {
    const std::int64_t frame = Tap(name);
    Run(1);
    return frame;
  }

  // Field changes to note from now on, as "name=value" ("z3=39" for a slot), in this order
  // within a frame.
  void Watch(std::initializer_list<std::string_view> fields) {
    for (std::string_view f : fields) {
      double* field = FindField(game_.state, f);
      EXPECT_NE(field, nullptr) << "no field " << f;
      if (field != nullptr) watched_.push_back({std::string(f), field, *field});
    }
  }
  void WatchSlots() {
    for (int s = 1; s <= 20; ++s) {
      const std::string name = "z" + std::to_string(s);
      watched_.push_back({name, &game_.state.z[s], game_.state.z[s]});
    }
  }

  void Run(long frames) {
    for (long i = 0; i < frames; ++i) Step();
  }
  // Runs frames until `done` holds, testing before each frame; the number of frames run.
  template <class Done>
  long RunUntil(Done done, long limit = 200000) {
    long frames = 0;
    while (!done()) {
      if (frames == limit) {
        ADD_FAILURE() << "still not done after " << limit << " frames";
        break;
      }
      Step();
      ++frames;
    }
    return frames;
  }
  long FinishHand() {
    return RunUntil([&] { return g().ispicking == 0; });
  }

  // What was noted from frame `from` on, with frames counted from `zero`.
  static Notes From(const Notes& notes, std::int64_t from, std::int64_t zero) {
    Notes out;
    for (const Noted& n : notes)
      if (n.frame >= from) out.push_back({n.frame - zero, n.what});
    return out;
  }
  // From frame `from` on (by default `zero`), with frames counted from `zero`.
  Notes Sounds(std::int64_t zero) const { return From(sounds_, zero, zero); }
  Notes Sounds(std::int64_t zero, std::int64_t from) const { return From(sounds_, from, zero); }
  Notes Changes(std::int64_t zero) const { return From(changes_, zero, zero); }
  Notes Changes(std::int64_t zero, std::int64_t from) const { return From(changes_, from, zero); }
  // Save-file calls: "Open", "Write SECTION KEY VALUE", "Close".
  Notes Writes(std::int64_t zero) const { return From(writes_, zero, zero); }

  // Drops everything noted and logged so far, so that a long run keeps no history.
  void Forget() {
    devices_.audio.events.clear();
    devices_.ads.calls.clear();
    log_.clear();
    sounds_.clear();
    changes_.clear();
    writes_.clear();
  }

  // Leaves for the main menu with HomeMenu and comes back to the table of a game type.
  void LeaveAndReturn(int pokertype) {
    Press("HomeMenu");
    EXPECT_EQ(game_.engine.screen()->name, "MainMenu");
    Open(pokertype);
  }

  // The save file's text, and its keys as written.
  std::string SavedText() const { return storage_->text.value_or(""); }
  testing_save::IniContents Saved() const { return testing_save::ParseIni(SavedText()); }

 private:
  struct WatchedField {
    std::string name;
    const double* field;
    double last;
  };

  void Open(int pokertype) {
    Press(MenuButtonName(GameTypeOf(pokertype)));
    EXPECT_EQ(game_.engine.screen()->name, "GameRoom");
  }

  void Step() {
    const std::size_t sounds = devices_.audio.events.size();
    const std::size_t calls = log_.size();
    game_.Frame();
    const std::int64_t f = now();
    for (std::size_t i = sounds; i < devices_.audio.events.size(); ++i)
      sounds_.push_back({f, devices_.audio.events[i]});
    for (std::size_t i = calls; i < log_.size(); ++i) writes_.push_back({f, log_[i]});
    for (WatchedField& w : watched_) {
      if (*w.field == w.last) continue;
      w.last = *w.field;
      changes_.push_back({f, w.name + "=" + ExactText(w.last)});
    }
  }

  MemoryTextStorage* storage_;  // owned by store_
  SimpleIniStore store_;
  testing_save::Log log_;
  testing_save::RecordingIniStore recording_;
  HeadlessDevices devices_;
  Game game_;
  std::vector<WatchedField> watched_;
  Notes sounds_, changes_, writes_;
};

// Taps a control until a field holds the value (the bet controls cycle); false when a whole
// turn of the cycle never gives it.
inline bool SetWith(Table& t, std::string_view control, double GlobalState::*field, double value) {
  for (int i = 0; i < 7 && t.g().*field != value; ++i) t.Press(control);
  return t.g().*field == value;
}

// One line at `bpl`, or three lines at 10 with BetMax; lines 2 with SelectLines.
inline void SetBet(Table& t, int lines, int bpl) {
  EXPECT_TRUE(SetWith(t, "SelectLines", &GlobalState::lines, lines));
  EXPECT_TRUE(SetWith(t, "BetPerLine", &GlobalState::bpl, bpl));
}

// A hand as the player plays it: the five dealt cards, the positions held (1..5) and the
// replacement cards the draw takes, in the order it takes them.
struct Hand {
  std::vector<int> dealt;
  std::vector<int> held;
  std::vector<int> drawn;
};

struct HandFrames {
  std::int64_t deal = 0;    // the frame the DEAL press is handled
  std::int64_t draw = 0;    // the frame the DRAW press is handled
  std::int64_t settle = 0;  // the frame the hand is settled
};

// Deals, holds and presses DRAW; returns once the draw is complete, just before the frame
// that settles the hand.
inline HandFrames PlayToSettlement(Table& t, const Hand& hand) {
  HandFrames frames;
  t.Cards(hand.dealt);
  t.Cards(hand.drawn);
  frames.deal = t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 6; });
  for (int position : hand.held) t.Press("AllCards" + std::to_string(5 + position));
  frames.draw = t.Press("DealSpin");
  t.RunUntil([&] { return t.g().stopped == 12; });
  frames.settle = t.now() + 1;
  return frames;
}

inline HandFrames PlayHand(Table& t, const Hand& hand) {
  const HandFrames frames = PlayToSettlement(t, hand);
  t.FinishHand();
  return frames;
}

}  // namespace velmora::testing_table
