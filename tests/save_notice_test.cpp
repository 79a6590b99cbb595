// The lines that tell the player about the save: shown while the game cannot save and gone
// once a write succeeds, the set-aside one said once; neither covers a text or a control,
// moves a text or stops a tap.
#include "screens/save_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "save_fakes.h"
#include "screen_texts.h"

namespace velmora {
namespace {

using namespace testing_screens;
using testing_save::TempFolder;
using testing_save::WriteFile;

std::vector<Shown> Without(std::vector<Shown> texts, const std::string& line) {
  texts.erase(
      std::remove_if(texts.begin(), texts.end(), [&](const Shown& t) { return t.text == line; }),
      texts.end());
  return texts;
}

// The line is drawn once, and its box meets no other text and no control.
void ExpectStandsClear(DriveSteps& s, const std::string& line) {
  const std::vector<Shown> texts = Texts(s);
  const auto count =
      std::count_if(texts.begin(), texts.end(), [&](const Shown& t) { return t.text == line; });
  ASSERT_EQ(count, 1) << line;
  const Shown notice =
      *std::find_if(texts.begin(), texts.end(), [&](const Shown& t) { return t.text == line; });
  const Box box = TextBox(notice.font, notice.x, notice.y, notice.text);
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, 960);
  EXPECT_LE(box.bottom, 640);
  for (const Shown& t : texts) {
    if (t.text == line) continue;
    EXPECT_FALSE(box.Overlaps(TextBox(t.font, t.x, t.y, t.text))) << t;
  }
  TheEngine(s).ForEach([&](const Object& o) {
    if (o.takesTaps && !o.suspended()) {
      EXPECT_FALSE(box.Overlaps(o.GetBox())) << o.name;
    }
  });
}

TEST(SaveNotice, NotSavingIsSaidOnTheMenuAndTheTableUntilAWriteSucceedsAndStopsNothing) {
  TempFolder folder;
  // A file where the save's folder should be: every write fails until it becomes a folder.
  WriteFile(folder / "saves", "not a folder");
  const std::string save = "save " + (folder / "saves" / "savedata.ini").string() + "\n";
  DriveSteps failing, saving;
  ::testing::internal::CaptureStderr();
  failing.Run(save + "start\nframes 2\n");
  saving.Run("start\nframes 2\n");
  ExpectStandsClear(failing, kNotSavingText);
  EXPECT_EQ(Without(Texts(failing), kNotSavingText), Texts(saving));

  for (DriveSteps* s : {&failing, &saving})
    s->Run("tap PokerJOB\nframes 2\ntap DealSpin\nframes 1\n");
  ExpectStandsClear(failing, kNotSavingText);
  EXPECT_EQ(Without(Texts(failing), kNotSavingText), Texts(saving));
  EXPECT_EQ(failing.Field("spins"), "1");  // the deal went on
  EXPECT_EQ(failing.Field("credit"), saving.Field("credit"));
  ::testing::internal::GetCapturedStderr();

  std::filesystem::remove(folder / "saves");
  std::filesystem::create_directory(folder / "saves");
  failing.Run("until stopped = 0\nframes 2\n");
  EXPECT_TRUE(Drawn(failing, kNotSavingText));
  failing.Run("tap Denomination5\nframes 1\n");
  EXPECT_FALSE(Drawn(failing, kNotSavingText));
  EXPECT_TRUE(failing.ok()) << failing.errors();
  const std::string file = testing_save::ReadFile(folder / "saves" / "savedata.ini");
  EXPECT_NE(file.find("spins = 1"), std::string::npos) << file;  // carried from the failed deal
}

// Under the hold prompt the notice and the hint's advice share one line: the advice the
// player asked for stands alone there until the draw, and the notice comes back after it.
TEST(SaveNotice, GivesItsLineToTheHintWhileTheAdviceStands) {
  TempFolder folder;
  WriteFile(folder / "saves", "not a folder");
  DriveSteps s;
  ::testing::internal::CaptureStderr();
  s.Run("save " + (folder / "saves" / "savedata.ini").string() +
        "\nstart\ntap PokerJOB\nframes 200\ncards 9 10 11 12 23\ntap DealSpin\n"
        "until stopped = 6\nframes 1\n");
  EXPECT_TRUE(Drawn(s, kNotSavingText));
  s.Run("tap Hint\nframes 1\n");
  EXPECT_TRUE(Drawn(s, "BEST HOLD: AVERAGE 7.96 CREDITS, STAKE 1"));
  EXPECT_FALSE(Drawn(s, kNotSavingText));
  s.Run("tap DealSpin\nframes 1\n");
  EXPECT_TRUE(Drawn(s, kNotSavingText));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s.ok()) << s.errors();
}

TEST(SaveNotice, HowTheSaveWasFoundIsSaidOnceOnTheFirstMenu) {
  const struct {
    const char* stored;
    const char* notice;
  } cases[] = {
      {"\x01\x02\x03 nothing of the game's\n", kSetAsideText},
      {"[mine]\nlucky = 7\n[fakemoney]\ncredit = 12r4.56\n", kFigureKeptText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    TempFolder folder;
    WriteFile(folder / "savedata.ini", c.stored);
    DriveSteps s, fresh;
    ::testing::internal::CaptureStderr();
    s.Run("save " + (folder / "savedata.ini").string() + "\nstart\nframes 2\n");
    ::testing::internal::GetCapturedStderr();
    fresh.Run("start\nframes 2\n");
    ExpectStandsClear(s, c.notice);
    EXPECT_FALSE(Drawn(s, kNotSavingText));
    EXPECT_EQ(Without(Texts(s), c.notice), Texts(fresh));
    s.Run("frames 400\n");
    EXPECT_TRUE(Drawn(s, c.notice));
    s.Run("tap PokerJOB\nframes 2\n");
    EXPECT_FALSE(Drawn(s, c.notice));
    s.Run("tap HomeMenu\nframes 2\n");
    ASSERT_EQ(ScreenName(s), "MainMenu");
    EXPECT_FALSE(Drawn(s, c.notice));
    EXPECT_TRUE(s.ok()) << s.errors();
  }
}

}  // namespace
}  // namespace velmora
