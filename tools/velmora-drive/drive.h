// velmora-drive: runs the whole game on the headless host from a script, one command a line.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/view.h"

namespace velmora {

class Game;
class IniStore;
struct HeadlessDevices;

class DriveSession {
 public:
  DriveSession(std::ostream& out, std::ostream& err);
  ~DriveSession();

  // Runs one script line (numbered for error messages); false on an error, already reported.
  bool RunLine(std::string_view line, int lineNumber);
  // Runs a whole script; 0 when every line ran, 1 at the first error.
  int RunScript(std::istream& script);

  // The game once `start` has run, else nullptr.
  Game* game() { return game_.get(); }
  HeadlessDevices* devices() { return devices_.get(); }
  // The frames run as still ones since the start, with `asleep yes`.
  long stillFramesRun() const { return stillRun_; }
  // Called after every frame the script runs, for tests that follow a run frame by frame.
  std::function<void()> afterEachFrame;

 private:
  bool Fail(int lineNumber, const std::string& message);
  bool Start(int lineNumber);
  bool Until(const std::vector<std::string>& words, int lineNumber);
  void StepFrame();
  void RunFrames(long n);
  bool Print(const std::vector<std::string>& words, int lineNumber);
  void PrintTexts();
  void PrintObjects();
  void PrintFile();
  void PrintBoxes();
  void PrintFonts();
  void TrimLogs();

  std::ostream& out_;
  std::ostream& err_;
  std::string savePath_;
  std::string tempDir_;
  std::uint64_t seed_ = 0;
  bool seeded_ = false;
  std::vector<int> cards_;
  bool adReady_ = false;
  double viewWidth_ = 960;
  double viewHeight_ = 640;
  Insets insets_;
  std::unique_ptr<IniStore> ini_;
  std::unique_ptr<HeadlessDevices> devices_;
  std::unique_ptr<Game> game_;
  std::size_t soundsSeen_ = 0;
  std::size_t adsSeen_ = 0;
  std::size_t soundsDropped_ = 0;
  std::size_t adsDropped_ = 0;
  bool asleep_ = false;
  std::int64_t stillLeft_ = 0;
  long stillRun_ = 0;
};

// Runs a script; results go to out, errors (naming the script line) to err. 0 or 1.
int RunDriveScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace velmora
