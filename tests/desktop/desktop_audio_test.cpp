// The desktop's sound device: closed once the game has long been quiet, never under a sound
// still being heard, and open again for the next sound.
#include "hosts/desktop/desktop_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "game.h"

namespace velmora {
namespace {

int SoundNamed(std::string_view name) {
  const GameArt& art = Game::Art();
  for (int sound = 0; sound < art.soundCount; ++sound)
    if (art.sound(sound).name == name) return sound;
  return -1;
}

// SDL's audio driver for one test: one that plays to nowhere in real time.
class SdlAudioRest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was, had_ = true;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (had_)
      setenv("SDL_AUDIODRIVER", was_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string was_;
  bool had_ = false;
};

TEST_F(SdlAudioRest, ClosesOnlyWhenQuietAndOpensForTheNextSound) {
  const int song = SoundNamed("WinningLongSong");
  const int click = SoundNamed("MenuSelect");
  ASSERT_GE(song, 0);
  ASSERT_GE(click, 0);
  SdlAudio audio(Game::Art());
  audio.Open();
  EXPECT_FALSE(audio.deviceOpen()) << "nothing has played yet";

  audio.Play(song);
  ASSERT_TRUE(audio.deviceOpen());
  // A device slow to play the song out has it still sounding when it should have ended; the
  // loop that waits for the rest must not be woken for it again at once.
  const std::uint64_t late = audio.RestAt() + 60'000;
  audio.Rest(late);
  EXPECT_TRUE(audio.deviceOpen()) << "closed under a sound still being heard";
  EXPECT_TRUE(audio.IsPlaying(song));
  EXPECT_GT(audio.RestAt(), late);

  audio.Stop(song);
  const std::uint64_t quietAt = audio.RestAt();
  audio.Rest(quietAt - 1);
  EXPECT_TRUE(audio.deviceOpen()) << "closed before the quiet after the sound had passed";
  audio.Rest(quietAt);
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_FALSE(audio.IsPlaying(song));
  EXPECT_EQ(audio.RestAt(), 0u);
  audio.Rest(quietAt + 60'000);  // resting again does nothing

  // The next sound opens the device again (after the closing one has gone) and plays at once.
  audio.Play(click);
  ASSERT_TRUE(audio.deviceOpen());
  EXPECT_TRUE(audio.IsPlaying(click));
  EXPECT_FALSE(audio.IsPlaying(song));
}

TEST_F(SdlAudioRest, WithoutADeviceSoundsAreTimedAndNothingRests) {
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  const int click = SoundNamed("MenuSelect");
  SdlAudio audio(Game::Art());
  audio.Play(click);
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_TRUE(audio.IsPlaying(click));
  EXPECT_EQ(audio.RestAt(), 0u);
  audio.Rest(SDL_GetTicks64() + 60'000);
  EXPECT_TRUE(audio.IsPlaying(click)) << "a timed sound is no device's to cut";
  audio.Stop(click);
  EXPECT_FALSE(audio.IsPlaying(click));
}

}  // namespace
}  // namespace velmora
