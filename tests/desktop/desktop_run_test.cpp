// The desktop program itself, played under a virtual X display: a hand dealt and settled
// through the mouse, a finger and the keys, with and without a sound device; a second copy
// turned away while the first plays; and a clear failure where there is no display at all.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "section.key" -> value, for the save file's plain INI text.
std::map<std::string, double> ReadIni(const fs::path& path) {
  std::map<std::string, double> values;
  std::istringstream in(ReadText(path));
  std::string section;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t"));
      s.erase(s.find_last_not_of(" \t\r") + 1);
      return s;
    };
    values[section + "." + trim(line.substr(0, eq))] = std::stod(trim(line.substr(eq + 1)));
  }
  return values;
}

// A child process with its standard error in a file, waited for with a deadline.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
        const fs::path& errFile) {
    std::vector<std::string> envText;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      if (!env.contains(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [name, value] : env)
      if (value != "<unset>") envText.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }

  // The exit status, or -1 when it was still running at the deadline (it is killed then).
  int Wait(std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done_) {
      int status = 0;
      const pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        done_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (Clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  int status_ = -1;
};

// For the sanitizer build: what leaks inside the system's libraries is not the game's.
std::string LeakOptions() {
  const char* own = std::getenv("LSAN_OPTIONS");
  return std::string(own != nullptr ? own : "") + (own != nullptr ? ":" : "") +
         "suppressions=" VELMORA_DESKTOP_TEST_DIR "/lsan.supp:print_suppressions=0";
}

// One virtual display for the whole suite, on a display number it picks for itself, so that
// runs in parallel never collide. Smaller than the game screen: the window is letterboxed.
class VirtualDisplay {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* args[] = {"Xvfb",        "-displayfd", "3",   "-screen",  "0",
                          "1024x600x24", "-nolisten",  "tcp", "-noreset", nullptr};
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
      pid_ = -1;
      close(fds[0]);
      return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
  }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  const std::string& name() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Opens the table with a finger, deals by Space, holds the first card by key, draws by a
// mouse press on the button, goes back to the menu with Backspace and quits by the menu's
// exit button. Any of these that failed to land would leave the script tapping an object
// that is not there, the game running on, or the hand unplayed.
constexpr const char* kOneHand =
    "20 touch PokerJOB\n"
    "40 key Space\n"
    "170 key 1\n"
    "190 tap DealSpin\n"
    "560 key Backspace\n"
    "600 tap VelmoraExit\n";

class DesktopRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new VirtualDisplay;
    if (!display_->Start()) {
      delete display_;
      display_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    if (display_ != nullptr) display_->Stop();
    delete display_;
    display_ = nullptr;
  }

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void NeedDisplay() {
    if (display_ == nullptr) GTEST_SKIP() << "no X server could be started (Xvfb)";
  }

  fs::path Script(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << text;
    return path;
  }

  // The game on the virtual display with its data in `data`; on frame time it plays its
  // frames as fast as it draws them rather than sixty a second.
  std::unique_ptr<Child> Run(const fs::path& data, const fs::path& script, const char* audio,
                             const std::string& errName, bool frameTime = false) {
    std::vector<std::string> args{VELMORA_PATH, "--data-dir", data.string(), "--script",
                                  script.string()};
    if (frameTime) args.push_back("--frame-time");
    return std::make_unique<Child>(
        args,
        std::map<std::string, std::string>{{"DISPLAY", display_->name()},
                                           {"SDL_VIDEODRIVER", "x11"},
                                           {"SDL_AUDIODRIVER", audio},
                                           {"LSAN_OPTIONS", LeakOptions()}},
        dir_ / errName);
  }

  static VirtualDisplay* display_;
  fs::path dir_;
};

VirtualDisplay* DesktopRun::display_ = nullptr;

TEST_F(DesktopRun, PlaysAHandAndQuitsFromTheMenuWithOrWithoutASoundDevice) {
  NeedDisplay();
  const struct {
    const char* audio;  // SDL's audio driver: one that plays to nowhere, one that is not there
    bool silent;
  } cases[] = {{"dummy", false}, {"no-such-device", true}};
  const fs::path script = Script("hand.txt", kOneHand);
  for (const auto& c : cases) {
    const fs::path data = dir_ / c.audio;
    auto game = Run(data, script, c.audio, std::string(c.audio) + ".err");
    ASSERT_TRUE(game->started());
    const int status = game->Wait(std::chrono::seconds(120));
    const std::string err = ReadText(dir_ / (std::string(c.audio) + ".err"));
    ASSERT_EQ(status, 0) << c.audio << ": " << err;
    EXPECT_EQ(err.find("without sound") != std::string::npos, c.silent) << c.audio << ": " << err;

    auto saved = ReadIni(data / "savedata.ini");
    EXPECT_EQ(saved["prefs.firstlaunch"], 1) << c.audio;
    EXPECT_EQ(saved["fakemoney.spins"], 1) << c.audio;
    EXPECT_EQ(saved["fakemoney.wins"] + saved["fakemoney.gooseeggs"], 1)
        << c.audio << ": the hand was dealt but never settled";
  }
}

// The pixel at (x, y) of a PNG, as 0xRRGGBB.
std::uint32_t PixelAt(const fs::path& png, int x, int y, int& width, int& height) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return 0xFFFFFFFF;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return 0xFFFFFFFF;
  width = rgb->w;
  height = rgb->h;
  std::uint32_t pixel = 0xFFFFFFFF;
  if (x >= 0 && y >= 0 && x < rgb->w && y < rgb->h)
    pixel = static_cast<const std::uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xFFFFFF;
  SDL_FreeSurface(rgb);
  return pixel;
}

TEST_F(DesktopRun, ResizedTheGameFillsTheWindowAndTapsStillLand) {
  NeedDisplay();
  const struct {
    int w, h;
    int barX, barY;        // a point of the room around the screen, painted by the game
    int screenX, screenY;  // a point on the game screen, just inside its edge
  } cases[] = {
      {1000, 400, 100, 200, 220, 200},  // screen 600 x 400 at x 200: strips left and right
      {500, 700, 250, 650, 250, 200},   // screen 500 x 333 at y 92: most room below
  };
  for (const auto& c : cases) {
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    const fs::path shot = dir_ / (size + ".png");
    // After the resize, the menu button and the exit button must still take their taps.
    auto game =
        Run(dir_ / size,
            Script(size + ".txt", "20 tap PokerJOB\n30 resize " + std::to_string(c.w) + " " +
                                      std::to_string(c.h) + "\n90 shot " + shot.string() +
                                      "\n100 tap HomeMenu\n140 tap VelmoraExit\n"),
            "no-such-device", size + ".err");
    ASSERT_EQ(game->Wait(std::chrono::seconds(60)), 0)
        << size << ": " << ReadText(dir_ / (size + ".err"));
    int width = 0, height = 0;
    EXPECT_NE(PixelAt(shot, c.barX, c.barY, width, height), 0u)
        << size << ": the room around the screen is left black";
    EXPECT_EQ(width, c.w);
    EXPECT_EQ(height, c.h);
    EXPECT_NE(PixelAt(shot, c.screenX, c.screenY, width, height), 0u)
        << size << ": the game screen does not reach its place";
  }
}

TEST_F(DesktopRun, ASecondCopyWhileTheFirstPlaysSaysSoAndLeavesTheSaveFileAlone) {
  NeedDisplay();
  const fs::path data = dir_ / "data";
  const fs::path save = data / "savedata.ini";
  // The first copy deals and then waits on its held cards, so that it writes nothing more
  // while the second one tries; then its window is closed.
  auto first = Run(data, Script("first.txt", "20 tap PokerJOB\n40 key Space\n600 close\n"),
                   "no-such-device", "first.err");
  ASSERT_TRUE(first->started());
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (ReadIni(save)["fakemoney.spins"] != 1) {
    ASSERT_LT(Clock::now(), deadline) << ReadText(dir_ / "first.err");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const std::string before = ReadText(save);

  auto second = Run(data, Script("second.txt", "20 tap PokerJOB\n40 key Space\n200 close\n"),
                    "no-such-device", "second.err");
  ASSERT_TRUE(second->started());
  const int secondStatus = second->Wait(std::chrono::seconds(30));
  const std::string secondErr = ReadText(dir_ / "second.err");
  EXPECT_NE(secondStatus, 0) << secondErr;
  EXPECT_NE(secondStatus, -1) << "the second copy was still running";
  EXPECT_NE(secondErr.find("already running"), std::string::npos) << secondErr;
  EXPECT_EQ(ReadText(save), before);

  EXPECT_EQ(first->Wait(std::chrono::seconds(120)), 0) << ReadText(dir_ / "first.err");
  EXPECT_EQ(ReadIni(save)["fakemoney.spins"], 1);
  // With the first gone, the folder is free again.
  auto third = Run(data, Script("third.txt", "5 close\n"), "no-such-device", "third.err");
  EXPECT_EQ(third->Wait(std::chrono::seconds(60)), 0) << ReadText(dir_ / "third.err");
  EXPECT_EQ(ReadIni(save)["prefs.firstlaunch"], 2);
}

TEST_F(DesktopRun, WithoutADisplaySaysSoFailsAndWritesNothing) {
  // SDL left to itself falls back on a driver that draws nowhere: that is no display either.
  for (const char* driver : {"x11", "<unset>"}) {
    const fs::path data = dir_ / ("data-" + std::string(driver));
    const fs::path err = dir_ / ("err-" + std::string(driver));
    Child game({VELMORA_PATH, "--data-dir", data.string(), "--script",
                Script("any.txt", "5 close\n").string()},
               {{"DISPLAY", "<unset>"},
                {"WAYLAND_DISPLAY", "<unset>"},
                {"SDL_VIDEODRIVER", driver},
                {"LSAN_OPTIONS", LeakOptions()}},
               err);
    ASSERT_TRUE(game.started());
    const int status = game.Wait(std::chrono::seconds(60));
    const std::string text = ReadText(err);
    EXPECT_NE(status, 0) << driver << ": " << text;
    EXPECT_NE(status, -1) << driver << ": still running without a display";
    EXPECT_NE(text.find("no display"), std::string::npos) << driver << ": " << text;
    EXPECT_FALSE(fs::exists(data / "savedata.ini")) << driver;
  }
}

}  // namespace

namespace {

// Hands at the fastest speed, one every 220 frames, each with a tap where the interlude's
// continue button stands and one where a house advert's close button stands: on a table with
// neither they land on a card that takes no hold after the hand and on the 1¢ chip that is
// already chosen, so they change nothing.
std::string HandsWithAdverts(int hands) {
  std::string script = "20 tap PokerJOB\n30 tap SpeedPick\n40 tap SpeedPick\n";
  for (int hand = 0; hand < hands; ++hand) {
    const int start = 60 + 220 * hand;
    script += std::to_string(start) + " key Return\n";        // DEAL
    script += std::to_string(start + 40) + " key Return\n";   // DRAW, holding nothing
    script += std::to_string(start + 80) + " tap 480 400\n";  // continue, in an interlude
    script += std::to_string(start + 200) + " tap 910 50\n";  // close, under an advert
  }
  script += std::to_string(60 + 220 * hands) + " close\n";
  return script;
}

}  // namespace

TEST_F(DesktopRun, AHouseAdvertComesIsClosedAndPlayGoesOn) {
  NeedDisplay();
  // The first interlude can come on the tenth hand; eighteen hands leave room for the hands
  // that pay, whose chance of filling all eight is under one in a thousand.
  constexpr int kHands = 18;
  const fs::path data = dir_ / "adverts";
  // The house advert's load takes its time on the same clock as the frames.
  auto game =
      Run(data, Script("adverts.txt", HandsWithAdverts(kHands)), "dummy", "adverts.err", true);
  ASSERT_TRUE(game->started());
  ASSERT_EQ(game->Wait(std::chrono::seconds(300)), 0);
  const std::string err = ReadText(dir_ / "adverts.err");
  const auto shown = err.find("velmora: house advert shown");
  ASSERT_NE(shown, std::string::npos) << err;
  EXPECT_NE(err.find("velmora: house advert closed", shown), std::string::npos) << err;
  auto saved = ReadIni(data / "savedata.ini");
  EXPECT_EQ(saved["fakemoney.spins"], kHands) << "every DEAL after the advert was taken";
  EXPECT_EQ(saved["fakemoney.wins"] + saved["fakemoney.gooseeggs"], kHands);
}
