/*
 * Runs a text script of commands, one per line, against a game on headless devices, printing what
 * the script asks for and stopping at the first line that fails. RunScript feeds lines to RunLine,
 * which either records a setting or acts on the game. Settings given before `start` wait in
 * members until Start builds the store, the devices and the game from them; later ones reach the
 * live objects directly. Frames requested by `frames` and `until` both go through StepFrame, which
 * also plays the part of a sleeping host. Sound and advert logs are printed from where the last
 * print ended.
 */
#include "drive.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "art/fonts.h"
#include "game.h"
#include "hosts/files/text_file.h"
#include "hosts/headless/headless.h"
#include "platform/numbers.h"
#include "platform/simple_ini_store.h"
#include "platform/view.h"

namespace velmora {

namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word has to be a number that fits: "12x", "+5", an empty word and an overflowing value
// all fail. A leading minus is accepted, so callers check ranges themselves.
bool ParseLong(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// An operator that isn't listed clears `known`, which lets the caller tell a bad script from a
// comparison that is merely false. Equality is exact, with no tolerance.
bool Compare(double a, std::string_view op, double b, bool& known) {
  known = true;
  if (op == "=") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  known = false;
  return false;
}

// How much of the sound and advert logs is kept for a `sounds` or `ads` still to come, and
// how often a long run of frames makes room: a script of any length runs in bounded memory.
constexpr std::size_t kLogKept = 4096;
constexpr long kTrimEvery = 1024;

// Drops what was printed, and past `kLogKept` the older half of what was not, counting it.
void TrimLog(std::vector<std::string>& log, std::size_t& seen, std::size_t& dropped) {
  std::size_t drop = seen;
  if (log.size() - drop > kLogKept) {
    dropped += log.size() - drop - kLogKept / 2;
    drop = log.size() - kLogKept / 2;
  }
  if (drop == 0) return;
  log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(drop));
  seen = 0;
}

// Leaves `seen` at the end of the log, so a second print gives only newer entries, and the next
// TrimLog frees these. The gap notice comes first because the lost entries are older than those
// kept.
void PrintLog(std::ostream& out, const std::vector<std::string>& log, std::size_t& seen,
              std::size_t& dropped, const char* what) {
  if (dropped > 0) out << "# " << dropped << " earlier " << what << " not kept\n";
  dropped = 0;
  for (; seen < log.size(); ++seen) out << log[seen] << "\n";
}

std::string MakeTempDir() {
  // mkdtemp fills in the X's in place, so the pattern must be a writable string and ends up as the
  // folder's name. An empty result means failure.
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-drive-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

DriveSession::DriveSession(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

DriveSession::~DriveSession() {
  // The end of the script is the end of the run.
  if (game_ != nullptr) game_->CreditPendingWin();
  game_.reset();
  devices_.reset();
  ini_.reset();
  // Set only when Start had to make its own folder, so a file named by `save` outlives the run.
  // The error_code form keeps a failed removal from throwing out of the destructor.
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

// Returns false so that a command can report and stop the script in one `return`.
bool DriveSession::Fail(int lineNumber, const std::string& message) {
  err_ << "velmora-drive: line " << lineNumber << ": " << message << "\n";
  return false;
}

int DriveSession::RunScript(std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counted before parsing, so blank and comment lines count too and messages match the script's
    // own numbering.
    ++number;
    if (!RunLine(line, number)) return 1;
    TrimLogs();
  }
  return 0;
}

bool DriveSession::RunLine(std::string_view line, int n) {
  // A '#' starts a comment anywhere on the line, even inside a word, so no argument can contain
  // one.
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return true;
  const std::string& command = w[0];
  // The branches for these commands use `game_` without checking it; a new command that does the
  // same must be added here. `sounds`, `ads`, `fonts` and `file` handle the time before `start`
  // themselves.
  const bool needsGame = command == "tap" || command == "back" || command == "frames" ||
                         command == "until" || command == "print" || command == "texts" ||
                         command == "objects" || command == "boxes";
  if (needsGame && game_ == nullptr) return Fail(n, "'" + command + "' before 'start'");

  if (command == "save") {
    if (w.size() != 2) return Fail(n, "usage: save PATH");
    // The store is opened on the path in Start, so a later change could not move it.
    if (game_ != nullptr) return Fail(n, "'save' after 'start'");
    savePath_ = w[1];
    return true;
  }
  if (command == "seed") {
    long seed = 0;
    if (w.size() != 2 || !ParseLong(w[1], seed)) return Fail(n, "usage: seed N");
    seed_ = static_cast<std::uint64_t>(seed);
    seeded_ = true;
    if (devices_ != nullptr) devices_->random.seed = seed_;
    return true;
  }
  if (command == "cards") {
    // Cards are queued in the order written, and several `cards` lines add up. Before `start` they
    // gather in `cards_`, which Start copies into the random source's queue.
    for (std::size_t i = 1; i < w.size(); ++i) {
      long card = 0;
      if (!ParseLong(w[i], card) || card < 1 || card > 52)
        return Fail(n, "not a card code 1..52: " + w[i]);
      if (devices_ != nullptr) {
        devices_->random.queued.push_back(static_cast<int>(card));
      } else {
        cards_.push_back(static_cast<int>(card));
      }
    }
    return true;
  }
  if (command == "ad-ready") {
    if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return Fail(n, "usage: ad-ready yes|no");
    adReady_ = w[1] == "yes";
    if (devices_ != nullptr) devices_->ads.ready = adReady_;
    return true;
  }
  if (command == "asleep") {
    if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return Fail(n, "usage: asleep yes|no");
    asleep_ = w[1] == "yes";
    // Forgets any still frames left over, so the next step decides afresh under the new setting.
    stillLeft_ = 0;
    return true;
  }
  if (command == "view") {
    long width = 0, height = 0;
    long insets[4] = {};
    bool ok = (w.size() == 3 || w.size() == 7) && ParseLong(w[1], width) &&
              ParseLong(w[2], height) && width >= 1 && height >= 1;
    // Words 3 to 6 fill insets 0 to 3, in the order top, right, bottom, left. With only W and H
    // the loop doesn't run and all four stay 0, clearing earlier insets.
    for (std::size_t i = 3; ok && i < w.size(); ++i)
      ok = ParseLong(w[i], insets[i - 3]) && insets[i - 3] >= 0;
    if (!ok) return Fail(n, "usage: view W H [TOP RIGHT BOTTOM LEFT]");
    viewWidth_ = static_cast<double>(width);
    viewHeight_ = static_cast<double>(height);
    insets_ = {static_cast<double>(insets[0]), static_cast<double>(insets[1]),
               static_cast<double>(insets[2]), static_cast<double>(insets[3])};
    if (game_ != nullptr) game_->engine.SetView(FitView(viewWidth_, viewHeight_, insets_));
    // The remaining still frames were promised under the old view, so the next step must ask
    // again.
    stillLeft_ = 0;
    return true;
  }
  if (command == "boxes") {
    PrintBoxes();
    return true;
  }
  if (command == "fonts") {
    PrintFonts();
    return true;
  }
  if (command == "start") return Start(n);
  if (command == "tap") {
    // Input wakes a sleeping host.
    stillLeft_ = 0;
    // Two numbers go to the engine as they are, with no conversion through the view; a single word
    // is an object's name. Either way the tap is only queued, and no frame is stepped here.
    if (w.size() == 3) {
      long x = 0, y = 0;
      if (!ParseLong(w[1], x) || !ParseLong(w[2], y)) return Fail(n, "usage: tap NAME | tap X Y");
      game_->engine.QueueTap(static_cast<double>(x), static_cast<double>(y));
      return true;
    }
    if (w.size() != 2) return Fail(n, "usage: tap NAME | tap X Y");
    const Object* o = game_->engine.Find(w[1]);
    if (o == nullptr) return Fail(n, "no object named " + w[1]);
    const Box box = o->GetBox();
    if (box.Empty()) return Fail(n, "object " + w[1] + " has no box to tap");
    // At the middle of where the object shows, as a finger would: the view finds it again.
    const View& view = game_->engine.view();
    const Box shown = view.Shown(box);
    const Point at = view.Meant((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    game_->engine.QueueTap(at.x, at.y);
    return true;
  }
  if (command == "back") {
    stillLeft_ = 0;
    game_->engine.QueueBack();
    return true;
  }
  if (command == "frames") {
    long frames = 0;
    if (w.size() != 2 || !ParseLong(w[1], frames) || frames < 0) return Fail(n, "usage: frames N");
    RunFrames(frames);
    return true;
  }
  if (command == "until") return Until(w, n);
  if (command == "print") return Print(w, n);
  if (command == "texts") {
    PrintTexts();
    return true;
  }
  if (command == "objects") {
    PrintObjects();
    return true;
  }
  if (command == "sounds") {
    if (devices_ != nullptr)
      PrintLog(out_, devices_->audio.events, soundsSeen_, soundsDropped_, "sounds");
    return true;
  }
  if (command == "ads") {
    if (devices_ != nullptr)
      PrintLog(out_, devices_->ads.calls, adsSeen_, adsDropped_, "advert calls");
    return true;
  }
  if (command == "file") {
    PrintFile();
    return true;
  }
  return Fail(n, "unknown command: " + command);
}

bool DriveSession::Start(int n) {
  if (game_ != nullptr) return Fail(n, "'start' twice");
  if (savePath_.empty()) {
    tempDir_ = MakeTempDir();
    if (tempDir_.empty()) return Fail(n, "cannot make a temporary folder");
    // Stored as if the script had named it, so `file` prints this save as well.
    savePath_ = tempDir_ + "/savedata.ini";
  }
  ini_ = std::make_unique<SimpleIniStore>(std::make_unique<FileTextStorage>(savePath_));
  devices_ = std::make_unique<HeadlessDevices>(*ini_, Game::Art());
  // Seed, queued cards and advert state go in before the Game is built, so they already hold for
  // whatever its constructor or Start uses.
  if (seeded_) devices_->random.seed = seed_;
  devices_->random.queued.assign(cards_.begin(), cards_.end());
  devices_->ads.ready = adReady_;
  game_ = std::make_unique<Game>(devices_->platform);
  // The clocks point into the game's engine, so they can be set only once the game exists, yet
  // must be in place before it starts.
  devices_->audio.clock = &game_->engine;
  devices_->painter.clock = &game_->engine;
  game_->engine.SetView(FitView(viewWidth_, viewHeight_, insets_));
  game_->Start();
  return true;
}

void DriveSession::StepFrame() {
  Engine& engine = game_->engine;
  // As a sleeping host: it sleeps through the still frames the engine promises from where it
  // stands, and on waking steps them at once, undrawn.
  if (asleep_ && stillLeft_ == 0) stillLeft_ = engine.StillFrames();
  if (stillLeft_ > 0) {
    --stillLeft_;
    ++stillRun_;
    engine.StillFrame();
  } else {
    game_->Frame();
  }
  if (afterEachFrame) afterEachFrame();
}

void DriveSession::RunFrames(long n) {
  for (long i = 0; i < n; ++i) {
    StepFrame();
    // True at i = 1023, 2047 and so on. RunScript trims only between lines, so one long `frames`
    // has to trim for itself.
    if (i % kTrimEvery == kTrimEvery - 1) TrimLogs();
  }
}

void DriveSession::TrimLogs() {
  if (devices_ == nullptr) return;
  TrimLog(devices_->audio.events, soundsSeen_, soundsDropped_);
  TrimLog(devices_->ads.calls, adsSeen_, adsDropped_);
}

bool DriveSession::Until(const std::vector<std::string>& w, int n) {
  if (w.size() != 4 && w.size() != 6) return Fail(n, "usage: until FIELD OP VALUE [within N]");
  // Points into the live game state, so each pass of the loop reads the current value without
  // another lookup.
  const double* field = FindField(game_->state, w[1]);
  if (field == nullptr) return Fail(n, "unknown field: " + w[1]);
  const std::optional<double> value = ParseNumber(w[3]);
  if (!value) return Fail(n, "not a number: " + w[3]);
  long limit = 100000;
  if (w.size() == 6 && (w[4] != "within" || !ParseLong(w[5], limit) || limit < 0))
    return Fail(n, "usage: until FIELD OP VALUE [within N]");
  bool known = true;
  // The test comes before the step: a condition already true costs no frames, and `within 2` tests
  // three times around two steps. The operator is checked by the first Compare, so a bad one fails
  // before any frame runs.
  for (long frames = 0;; ++frames) {
    const bool met = Compare(*field, w[2], *value, known);
    if (!known) return Fail(n, "unknown comparison: " + w[2]);
    if (met) return true;
    if (frames == limit)
      return Fail(n, "'" + w[1] + " " + w[2] + " " + w[3] + "' still false after " +
                         std::to_string(limit) + " frames");
    StepFrame();
    if (frames % kTrimEvery == kTrimEvery - 1) TrimLogs();
  }
}

// Fields are printed as they are found, so those before an unknown name still appear.
bool DriveSession::Print(const std::vector<std::string>& w, int n) {
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (w[i] == "pokergame") {
      out_ << "pokergame=" << game_->state.pokergame << "\n";
      continue;
    }
    const double* field = FindField(game_->state, w[i]);
    if (field == nullptr) return Fail(n, "unknown field: " + w[i]);
    out_ << w[i] << "=" << ExactText(*field) << "\n";
  }
  return true;
}

void DriveSession::PrintTexts() {
  for (const DrawnText& t : devices_->painter.texts)
    out_ << ExactText(t.x) << " " << ExactText(t.y) << " " << t.font << " " << t.colour << " \""
         << t.text << "\"\n";
}

// Suspended objects are listed too, marked by a last word; PrintBoxes leaves them out.
void DriveSession::PrintObjects() {
  game_->engine.ForEach([&](const Object& o) {
    out_ << o.name << " " << ExactText(o.x) << " " << ExactText(o.y) << " " << o.ShownFrame() << " "
         << o.depth << (o.suspended() ? " suspended" : "") << "\n";
  });
}

void DriveSession::PrintBoxes() {
  const View& view = game_->engine.view();
  game_->engine.ForEach([&](const Object& o) {
    if (!o.takesTaps || o.suspended()) return;
    const Box box = o.GetBox();
    if (box.Empty()) return;
    // Two conversions: first to where the view shows the box, then to viewport coordinates. The
    // edges print as left, top, right, bottom.
    const Box css = view.ToViewport(view.Shown(box));
    out_ << o.name << " " << ExactText(css.left) << " " << ExactText(css.top) << " "
         << ExactText(css.right) << " " << ExactText(css.bottom) << "\n";
  });
}

void DriveSession::PrintFonts() {
  // Before `start` the view is worked out from the same settings Start will use, so the sizes
  // agree unless `view` changes in between.
  const View view =
      game_ != nullptr ? game_->engine.view() : FitView(viewWidth_, viewHeight_, insets_);
  // Both scales apply to text: a 20 pixel font at scale 1.5 and text scale 1.2 prints as 36.
  const double scale = view.scale * view.textScale;
  for (int font = 0; font < kFontCount; ++font)
    out_ << font << " " << ExactText(FontDetails(font).pixels * scale) << "\n";
}

void DriveSession::PrintFile() {
  std::string path = savePath_;
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  // Inserting an empty or unopened file's buffer sets the stream's fail bit. Going through a local
  // stream keeps that off `out_`, which would otherwise print nothing more.
  std::ostringstream text;
  text << in.rdbuf();
  out_ << text.str();
}

// The session ends with this call, so its destructor has credited a pending win and removed a
// temporary folder before the caller gets the result: 0 for a finished script, 1 for a failed
// line.
int RunDriveScript(std::istream& script, std::ostream& out, std::ostream& err) {
  DriveSession session(out, err);
  return session.RunScript(script);
}

}  // namespace velmora
