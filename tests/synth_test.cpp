// The synthesised sounds: the right length, clean edges, no clipping, audible, and the three
// multiplier sounds climbing with the multiplier.
#include "art/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <span>

#include "art/sounds.h"

namespace velmora {
namespace {

// Root mean square as a share of full scale, where 1 would be a constant 32767. The sum is kept in
// double because squares of 16-bit samples soon outgrow an int. An empty sound would divide zero
// by zero, so the caller checks for that first.
double Rms(std::span<const std::int16_t> pcm) {
  double sum = 0;
  for (std::int16_t s : pcm) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(pcm.size())) / 32767;
}

// Zero crossings a second: a rough pitch that harmonics do not fool much.
double CrossingRate(std::span<const std::int16_t> pcm, int rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i)
    if ((pcm[i - 1] < 0) != (pcm[i] < 0)) ++crossings;
  // A wave crosses zero twice in each cycle, hence the 2: a plain 440 Hz tone lasting one second
  // crosses about 880 times and gives 440.
  return crossings * static_cast<double>(rate) / (2.0 * static_cast<double>(pcm.size()));
}

class EverySound : public testing::TestWithParam<int> {};

// The length is rounded to the nearest sample, so 0.25 seconds at 22050 Hz, which is 5512.5, must
// give 5513.
TEST_P(EverySound, IsAsLongAsItsDetailsSayAtAnyRate) {
  for (int rate : {kSynthRate, 22050, 48000}) {
    const auto pcm = SynthesiseSound(GetParam(), rate);
    EXPECT_EQ(static_cast<long>(pcm.size()), std::lround(SoundDetails(GetParam()).seconds * rate))
        << "at " << rate << " Hz";
  }
}

TEST_P(EverySound, IsAudibleWithoutClippingAndStartsAndEndsQuietly) {
  const auto pcm = SynthesiseSound(GetParam());
  ASSERT_FALSE(pcm.empty());
  int peak = 0;
  // Widened to int before abs, because the lowest sample, -32768, has no positive counterpart in
  // 16 bits.
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767) << "a sample at full scale has been clipped";
  EXPECT_GT(peak, 32767 / 4) << "too quiet to hear over the table";
  EXPECT_GT(Rms(pcm), 0.02);
  // A sound that starts or stops away from zero clicks.
  EXPECT_LT(std::abs(pcm.front()), 600);
  EXPECT_LT(std::abs(pcm.back()), 600);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::Range(0, static_cast<int>(kSoundCount)),
                         [](const testing::TestParamInfo<int>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(SoundDetails(info.param).name);
                         });

TEST(MultiplierSounds, RiseWithinThemselvesAndClimbHigherAndLongerWithTheLevel) {
  // Listed from the lowest level to the highest, since each sound is compared with the one before
  // it.
  const int levels[] = {Multi2_3, Multi4_8, Multi10_12};
  double lastPitch = 0;
  double lastSeconds = 0;
  for (int sound : levels) {
    const auto pcm = SynthesiseSound(sound);
    const std::span<const std::int16_t> all(pcm);
    const std::size_t half = pcm.size() / 2;
    const double pitch = CrossingRate(all, kSynthRate);
    EXPECT_GT(CrossingRate(all.subspan(half), kSynthRate),
              CrossingRate(all.first(half), kSynthRate))
        << SoundDetails(sound).name << " does not rise";
    EXPECT_GT(pitch, lastPitch) << SoundDetails(sound).name;
    EXPECT_GT(SoundDetails(sound).seconds, lastSeconds) << SoundDetails(sound).name;
    lastPitch = pitch;
    lastSeconds = SoundDetails(sound).seconds;
  }
}

// The browser makes its sounds a note at a time between frames, and a sound played before it
// is done is finished at once while another may be under way: each sound's parts, taken in
// turn with another sound's, make the samples it has when made whole.
TEST(SoundParts, MadeInTurnWithAnotherSoundGiveTheSamplesOfTheWholeSound) {
  for (int sound = 0; sound < kSoundCount; ++sound) {
    const int other = (sound + 1) % kSoundCount;
    SoundInProgress making{.sound = sound, .rate = 22050};
    SoundInProgress beside{.sound = other, .rate = 22050};
    bool done = false;
    bool besideDone = false;
    int parts = 0;
    while (!done) {
      done = SynthesiseSoundPart(making);
      if (!besideDone) besideDone = SynthesiseSoundPart(beside);
      ++parts;
    }
    while (!besideDone) besideDone = SynthesiseSoundPart(beside);
    EXPECT_EQ(making.samples, SynthesiseSound(sound, 22050)) << SoundDetails(sound).name;
    EXPECT_EQ(beside.samples, SynthesiseSound(other, 22050)) << SoundDetails(other).name;
    EXPECT_GT(parts, 1) << SoundDetails(sound).name << " is made in one go";
  }
}

}  // namespace
}  // namespace velmora
