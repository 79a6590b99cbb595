// velmora: the game in a desktop window.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "hosts/desktop/desktop_clock.h"
#include "hosts/desktop/desktop_loop.h"
#include "hosts/desktop/desktop_session.h"
#include "hosts/desktop/desktop_storage.h"
#include "hosts/desktop/desktop_testing.h"
#include "hosts/desktop/desktop_window.h"

namespace {

struct Options {
  std::filesystem::path dataDir;  // empty: the user's data folder
  velmora::TestingOptions testing;
};

constexpr const char* kUsage =
    "usage: velmora [--data-dir DIR]\n"
    "  --data-dir DIR  keep the save file in DIR instead of the user's data folder\n";

// 0 when the options were read, else the exit status to leave with.
int ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // --script and --frame-time, given by tests alone (desktop_testing.h).
    if (velmora::ReadTestingOption(argc, argv, i, options.testing)) continue;
    if (std::strcmp(arg, "--data-dir") == 0 && hasValue) {
      options.dataDir = argv[++i];
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(kUsage, stdout);
      return -1;
    } else {
      std::fprintf(stderr, "velmora: unknown option %s\n%s", arg, kUsage);
      return 2;
    }
  }
  return 0;
}

// Tells the player on standard error and, when there is a display and no test is driving,
// in a dialog too: a game started from a menu has no terminal to read.
void Tell(const Options& options, Uint32 kind, const std::string& message) {
  std::fprintf(stderr, "velmora: %s\n", message.c_str());
  if (options.testing.script.empty())
    SDL_ShowSimpleMessageBox(kind, "Velmora Video Poker", message.c_str(), nullptr);
}

// Opens the window and plays until the game quits; the exit status.
int Play(const Options& options, const std::filesystem::path& folder,
         const velmora::DataFolderLock& lock, velmora::HostScript& script) {
  std::string error;
  velmora::DesktopWindow window;
  if (!window.Open(error)) {
    std::fprintf(stderr, "velmora: no display to show the game on (%s)\n", error.c_str());
    return 1;
  }
  velmora::DesktopTime time =
      options.testing.frameTime ? velmora::DesktopTime::FrameTime() : velmora::DesktopTime::Real();
  velmora::DesktopSession session(window.renderer(), folder / velmora::kSaveFileName, time);
  session.KeepToFolder(lock.folder());
  if (!session.painter().error().empty()) {
    Tell(options, SDL_MESSAGEBOX_ERROR, session.painter().error());
    return 1;
  }
  session.Start();
  const int status = velmora::RunDesktopLoop(
      window, session, options.testing.script.empty() ? nullptr : &script, time);
  session.game().CreditPendingWin();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int status = ReadOptions(argc, argv, options); status != 0)
    return status < 0 ? 0 : status;

  velmora::HostScript script;
  if (const int status = velmora::LoadTestingScript(options.testing, script); status != 0)
    return status;

  std::string error;
  const std::filesystem::path folder = velmora::DataFolder(options.dataDir, error);
  if (folder.empty()) {
    Tell(options, SDL_MESSAGEBOX_ERROR, error);
    return 1;
  }
  // Taken before anything reads the save file, and held until the process ends.
  const velmora::DataFolderLock lock(folder);
  switch (lock.outcome()) {
    case velmora::DataFolderLock::Outcome::kOwned:
      break;
    case velmora::DataFolderLock::Outcome::kHeldElsewhere:
      Tell(options, SDL_MESSAGEBOX_INFORMATION,
           "Velmora Video Poker is already running; this copy closes without playing.");
      return 1;
    case velmora::DataFolderLock::Outcome::kFailed:
      // Unguarded, a second copy would write its figures over this one's.
      Tell(options, SDL_MESSAGEBOX_ERROR,
           lock.error() +
               "; without it another copy of the game could write over this one's save, so "
               "this copy closes without playing.");
      return 1;
  }

  // The phone's back key should reach the game rather than close it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const int status = Play(options, folder, lock, script);
  SDL_Quit();
  return status;
}
