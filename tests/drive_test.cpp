// velmora-drive itself: its commands, its output forms and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "drive_fixture.h"
#include "hosts/headless/headless.h"
#include "save_fakes.h"

namespace velmora {
namespace {

// Checks the velmora-drive tool by its exact output, its error text and the save file it leaves.
// Most tests run a script in-process with Drive, which starts a fresh session each time, so only a
// file named by `save` carries anything from one run to another. The long-script test uses
// DriveSteps to keep sessions open between pieces and look at their logs, and one test runs the
// built program through a shell. Within a script, `start` makes the game: commands such as
// `frames` fail before it, while `save` and `cards` may come first.
TEST(Drive, ErrorsNameTheScriptLineAndStopTheRun) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"start\nfly away\nprint credit\n", "line 2: unknown command: fly"},
      {"start\nprint nosuchfield credit\n", "line 2: unknown field: nosuchfield"},
      {"start\n# a comment\ntap NoSuchObject\n", "line 3: no object named NoSuchObject"},
      {"start\nuntil spins > 0 within 5\n", "line 2: 'spins > 0' still false after 5 frames"},
      {"frames 1\n", "line 1: 'frames' before 'start'"},
      {"start\nuntil spins ~ 3\n", "line 2: unknown comparison: ~"},
      {"cards 0\n", "line 1: not a card code 1..52: 0"},
      {"start\nstart\n", "line 2: 'start' twice"},
      {"start\nprint z21\n", "line 2: unknown field: z21"},
  };
  for (const auto& c : cases) {
    const DriveResult r = Drive(c.script);
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_EQ(r.err, std::string("velmora-drive: line ") + (c.error + 5) + "\n") << c.script;
    // In the first case the print stands after the bad line; in the second, credit follows the
    // unknown field on the same line.
    EXPECT_EQ(r.out.find("credit="), std::string::npos) << "nothing runs after the error";
  }
}

TEST(Drive, PrintsFieldsSlotsAndTheSaveFile) {
  // The cards are queued before `start` and still meet the first deal: z1 is the first of them,
  // 13, and z5 the fifth, 1. z6 stays 0 because nothing has been drawn yet.
  const DriveResult r = Drive(
      "cards 13 26 39 52 1\nstart\nprint credit firstlaunch pokergame\ntap PokerDDBP\nframes 1\n"
      "tap DealSpin\nuntil stopped = 6 within 200\nprint z1 z5 z6 pokergame\nfile\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string expected_prints =
      "credit=500\nfirstlaunch=1\npokergame=JACKS OR BETTER\n"
      "z1=13\nz5=1\nz6=0\npokergame=DOUBLE DOUBLE BONUS\n";
  // Only the start is compared, because the save file's text follows the prints in the same
  // output.
  EXPECT_EQ(r.out.substr(0, expected_prints.size()), expected_prints);
  EXPECT_NE(r.out.find("[fakemoney]"), std::string::npos);
  // The deal took 0.01 from the 500 printed earlier, and that is already in the file.
  EXPECT_NE(r.out.find("credit = 499.99"), std::string::npos);
}

TEST(Drive, UntilRunsNoFrameWhenTheTestAlreadyHolds) {
  // `within 0` allows no frames at all, so this passes only if the test is made before the first
  // frame is run.
  const DriveResult r = Drive("start\nuntil spins = 0 within 0\nprint colorchange\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "colorchange=0\n") << "no frame ran, so the title has not changed colour yet";
}

TEST(Drive, ListsObjectsTextsSoundsAndAdvertCalls) {
  const DriveResult r =
      Drive("start\nframes 1\ntexts\nads\ntap PokerJOB\nframes 1\nsounds\nsounds\nobjects\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(" 65535 \"VELMORA VIDEO POKER\"\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Initialise\n"), std::string::npos);
  // Both `sounds` commands write to the same output, so a sound repeated by the second would make
  // the first and last positions differ.
  EXPECT_EQ(r.out.find("play MenuSelect\n"), r.out.rfind("play MenuSelect\n"))
      << "a second `sounds` prints only what came since the first";
  EXPECT_NE(r.out.find("DealSpin 420 588 0 0\n"), std::string::npos);
  EXPECT_NE(r.out.find("BlankCredit 800 501 0 1\n"), std::string::npos);
}

TEST(Drive, UsesTheSaveFileItIsGiven) {
  const auto dir = std::filesystem::temp_directory_path() / "velmora-drive-test-save";
  // The folder's name is fixed, so files left by a run that was cut short have to go first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "savedata.ini").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // script reads it.
  std::ofstream(path) << "[prefs]\nfirstlaunch = 4\n[fakemoney]\ncredit = 12.5\n";
  const DriveResult r = Drive("save " + path + "\nstart\nprint credit firstlaunch\n");
  // Starting the game adds one to the stored launch count, 4 to 5, and the check below finds the
  // new count written back.
  EXPECT_EQ(r.out, "credit=12.5\nfirstlaunch=5\n") << r.err;
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("firstlaunch = 5"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Drive, TheToolReadsAScriptFromAFileOrStandardInput) {
  const auto script = std::filesystem::temp_directory_path() / "velmora-drive-test.script";
  std::ofstream(script) << "start\nprint credit\n";
  const std::string drive = VELMORA_DRIVE_PATH;
  // popen hands the command to a shell, which is what makes the `<` form work.
  for (const std::string& command :
       {drive + " " + script.string(), drive + " < " + script.string()}) {
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[64] = {};
    const size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
    // pclose waits for the tool and returns its exit status, so it comes after the output has been
    // read.
    EXPECT_EQ(pclose(pipe), 0) << command;
    EXPECT_EQ(std::string(buffer, n), "credit=500\n") << command;
  }
  std::filesystem::remove(script);
}

// A script that ends in the frame a hand was settled in, before the frame that credits its
// win, still leaves the win in the file: the end of the script is the end of the run.
TEST(Drive, AWinSettledInTheScriptsLastFrameIsSaved) {
  // All five cards are held, so the draw changes nothing and the hand is known to pay. The last
  // `until` stops in the very frame that settles it.
  const std::string hand =
      "start\ntap PokerJOB\nframes 200\ncards 9 10 11 12 13\ntap DealSpin\nuntil stopped = 6\n"
      "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n"
      "tap DealSpin\nuntil sessionmoney > 0\nprint credit wins stopped\n";
  std::map<std::string, std::string> files;
  for (const std::string ending : {"", "frames 1\n"}) {
    testing_save::TempFolder folder;
    const auto save = folder / "savedata.ini";
    const DriveResult r = Drive("save " + save.string() + "\n" + hand + ending);
    ASSERT_EQ(r.code, 0) << r.err;
    // The frame order is the game's own while it runs: the win waits for the next frame.
    EXPECT_EQ(r.out, "credit=499.99\nwins=0\nstopped=12\n");
    // The text is kept outside the loop so that the two runs can be compared after their folders'
    // scope has ended.
    files[ending] = testing_save::ReadFile(save);
  }
  const auto stored = testing_save::ParseIni(files[""]);
  // The win is 2.50: 499.99 + 2.50 = 502.49.
  EXPECT_EQ(stored.at("fakemoney").at("credit"), "502.49");
  EXPECT_EQ(stored.at("fakemoney").at("wins"), "1");
  // Running the crediting frame as well must give the same file, so the win is neither lost nor
  // paid twice.
  EXPECT_EQ(files[""], files["frames 1\n"]);
}

// Hands by the thousand keep the tool's memory bounded: what a script has printed of the
// sound log is let go, and of what it never prints only the latest part is kept, the rest
// counted where it would have stood.
TEST(Drive, ALongScriptKeepsOnlyABoundedPartOfItsLogs) {
  std::string hands;
  for (int i = 0; i < 1000; ++i)
    hands +=
        "tap DealSpin\nframes 1\nuntil stopped = 6\ntap DealSpin\nframes 1\nuntil ispicking = 0\n";
  DriveSteps unprinted, printed;
  unprinted.Run("start\ntap PokerJOB\nframes 200\n" + hands);
  printed.Run("start\ntap PokerJOB\nframes 200\n");
  std::string all;
  // `hands` is one text repeated 1000 times, so a thousandth of its length is exactly one hand.
  // Printing after each hand empties the log as it goes.
  for (int i = 0; i < 1000; ++i)
    all += printed.Run(hands.substr(0, hands.size() / 1000) + "sounds\n");
  EXPECT_EQ(all.find('#'), std::string::npos) << "nothing printed as it goes is dropped";
  const auto sounds = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n'));
  ASSERT_TRUE(unprinted.ok() && printed.ok()) << unprinted.errors() << printed.errors();
  // More sounds than the 4096 a log may keep, so the session that never prints must have dropped
  // some.
  EXPECT_GT(sounds, 5000u);
  EXPECT_LE(printed.session().devices()->audio.events.size(), 100u);
  EXPECT_LE(unprinted.session().devices()->audio.events.size(), 4096u);
  EXPECT_LE(unprinted.session().devices()->ads.calls.size(), 4096u);

  const std::string late = unprinted.Run("sounds\n");
  EXPECT_EQ(late.rfind("# ", 0), 0u) << late.substr(0, 80);
  const auto lines = static_cast<std::size_t>(std::count(late.begin(), late.end(), '\n'));
  // At most 4096 kept sounds and the one line that counts the dropped ones.
  EXPECT_LE(lines, 4097u);
  // The same run, so the part kept is the end of what the other printed as it went.
  const std::string kept = late.substr(late.find('\n') + 1);
  // This relies on both sessions dealing the same hands, and on `sounds` running no frame that
  // would set them apart.
  EXPECT_TRUE(all.ends_with(kept));
}

}  // namespace
}  // namespace velmora
