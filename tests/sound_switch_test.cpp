// The sound switch: with the sound off the devices never hear of a sound at all, the setting
// survives a restart, and the switch takes no tap from under the pay-table overlay.
#include <gtest/gtest.h>

#include <string>

#include "save_fakes.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using testing_save::ParseIni;
using testing_save::TempFolder;
using testing_save::WriteFile;
using testing_screens::ScreenName;
using testing_screens::State;
using testing_screens::TheEngine;

// A stretch of play that makes every kind of sound: menu taps, dealing, a dealt winner, a
// bet to 10 and the maximum bet, a drawn royal flush counted up with the long song, the end
// tone, and the way back to the menu.
constexpr const char* kNoisyPlay =
    "tap PokerJOB\nframes 2\n"
    "tap BetMax\nframes 1\n"
    "cards 9 10 11 12 13\n"
    "tap DealSpin\nuntil stopped = 6\nframes 2\n"
    "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n"
    "tap DealSpin\nuntil ispicking = 0\nframes 5\n"
    "tap SelectLines\nframes 1\ntap BetPerLine\nframes 1\n"
    "tap HomeMenu\nframes 3\n";

std::string SavedWithMusic(const std::string& music) {
  return "[prefs]\nfirstlaunch = 1\n" + (music.empty() ? "" : "music = " + music + "\n") +
         "[fakemoney]\ncredit = 500\n";
}

TEST(SoundSwitchTest, TheStoredSettingDecidesWhetherAnySoundIsHeard) {
  struct Case {
    std::string stored;  // empty: no key
    std::string music;   // as the game holds it after start
    bool heard;
  };
  const Case cases[] = {{"", "1", true}, {"0", "1", true}, {"1", "1", true}, {"2", "2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("music stored as '" + c.stored + "'");
    TempFolder folder;
    WriteFile(folder / "savedata.ini", SavedWithMusic(c.stored));
    DriveSteps s;
    const std::string out = s.Run("save " + (folder / "savedata.ini").string() +
                                  "\nstart\nframes 3\n" + kNoisyPlay + "sounds\n");
    ASSERT_TRUE(s.ok()) << s.errors();
    EXPECT_EQ(s.Field("music"), c.music);
    EXPECT_EQ(State(s).royals, 3) << "the royal flush was played on all three lines";
    if (c.heard) {
      for (const char* sound :
           {"play MenuSelect", "play CardShowingSound", "play InitialDrawWin", "play MaxedCreditts",
            "play WinningLongSong", "play WinningEndTone"})
        EXPECT_NE(out.find(sound), std::string::npos) << sound;
    } else {
      EXPECT_EQ(out, "") << "no sound event at all while the sound is off";
    }
  }
}

TEST(SoundSwitchTest, TheMenuSwitchTurnsTheSoundOffAndOnAndTheChoiceOutlivesTheRun) {
  TempFolder folder;
  const std::string save = "save " + (folder / "savedata.ini").string() + "\n";
  {
    DriveSteps s;
    s.Run(save + "start\nframes 1\nsounds\n");
    EXPECT_EQ(TheEngine(s).Find("SoundSwitch")->ShownFrame(), 0);
    EXPECT_EQ(s.Run("tap SoundSwitch\nframes 1\nsounds\n"), "") << "turning off is silent";
    EXPECT_EQ(s.Field("music"), "2");
    EXPECT_EQ(TheEngine(s).Find("SoundSwitch")->ShownFrame(), 1);
    EXPECT_EQ(ParseIni(s.Run("file\n"))["prefs"]["music"], "2");
    ASSERT_TRUE(s.ok()) << s.errors();
  }
  {
    DriveSteps s;
    s.Run(save + "start\nframes 1\n");
    EXPECT_EQ(s.Field("music"), "2") << "the setting came back with the next run";
    EXPECT_EQ(TheEngine(s).Find("SoundSwitch")->ShownFrame(), 1);
    EXPECT_EQ(ParseIni(s.Run("file\n"))["prefs"]["music"], "2") << "the write-back keeps it";
    EXPECT_EQ(s.Run("tap PokerJOB\nframes 2\nsounds\n"), "");
    // The table's switch is the same setting: turned on there, the switch itself is heard.
    EXPECT_EQ(TheEngine(s).Find("SoundSwitch")->ShownFrame(), 1);
    EXPECT_EQ(s.Run("tap SoundSwitch\nframes 1\nsounds\n"), "play MenuSelect\n");
    EXPECT_EQ(s.Field("music"), "1");
    EXPECT_EQ(ParseIni(s.Run("file\n"))["prefs"]["music"], "1");
    ASSERT_TRUE(s.ok()) << s.errors();
  }
}

// Turned off in the middle of a count-up, the sound that is playing stops in that frame and
// nothing sounds afterwards; the hand itself goes on exactly as it would have.
TEST(SoundSwitchTest, TurningTheSoundOffStopsWhatIsPlayingAndChangesNothingElse) {
  const std::string royal =
      "start\nframes 1\ntap PokerJOB\nframes 2\ntap BetMax\nframes 1\n"
      "cards 9 10 11 12 13\ntap DealSpin\nuntil stopped = 6\nframes 2\n"
      "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n"
      "tap DealSpin\nuntil win > 10\nsounds\n";
  DriveSteps quiet, loud;
  quiet.Run(royal);
  loud.Run(royal);
  const std::string stopped = quiet.Run("tap SoundSwitch\nframes 1\nsounds\n");
  EXPECT_NE(stopped.find("stop WinningLongSong\n"), std::string::npos) << stopped;
  EXPECT_EQ(stopped.find("play "), std::string::npos) << stopped;
  EXPECT_EQ(quiet.Run("until ispicking = 0\nframes 10\nsounds\n"), "");
  loud.Run("frames 1\nuntil ispicking = 0\nframes 10\n");
  for (const char* field : {"win", "credit", "tempwin", "gameover", "royals"})
    EXPECT_EQ(quiet.Field(field), loud.Field(field)) << field;
  EXPECT_TRUE(quiet.ok() && loud.ok()) << quiet.errors() << loud.errors();
}

TEST(SoundSwitchTest, TheTableSwitchTakesNoTapWhileThePayTableIsUp) {
  DriveSteps s;
  s.Run("start\nframes 1\ntap PokerJOB\nframes 2\ntap Paytable\nframes 15\n");
  ASSERT_NE(TheEngine(s).Find("JOBPayouts"), nullptr);
  EXPECT_TRUE(TheEngine(s).Find("SoundSwitch")->suspended());
  s.Run("tap SoundSwitch\nframes 1\n");
  // The tap closed the overlay it landed on and did nothing else.
  EXPECT_EQ(s.Field("music"), "1");
  EXPECT_EQ(TheEngine(s).Find("JOBPayouts"), nullptr);
  s.Run("tap SoundSwitch\nframes 1\n");
  EXPECT_EQ(s.Field("music"), "2");
  EXPECT_EQ(ScreenName(s), "GameRoom");
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora
