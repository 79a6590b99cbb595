#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "art/sounds.h"

namespace velmora {

namespace {

constexpr double kTwoPi = 6.283185307179586;

enum class Timbre {
  kSine,    // a pure tone: clicks and thumps
  kBell,    // inharmonic partials that die away faster than the fundamental: chimes
  kSquare,  // odd harmonics: the bright voice of the fanfares
  kPluck,   // a string-like tone whose upper harmonics fade first: ticks and the bass
  kNoise,   // filtered noise; the pitch sets how bright it is: the card snap
};

// One note of a sound. Pitches are note numbers (69 = 440 Hz) so that the tunes read as
// music; a note glides from `pitch` to `toPitch` over its length.
struct Note {
  double at;      // seconds from the start of the sound
  double length;  // seconds
  double pitch;
  double toPitch;
  double decay;  // seconds for the level to fall to 1/e; 0 holds it
  double level;
  Timbre timbre;
};

struct Recipe {
  std::span<const Note> notes;
  double peak;  // loudest sample as a share of full scale
};

using T = Timbre;

constexpr Note kMenuSelect[] = {
    {0, 0.08, 97, 94, 0.012, 1.0, T::kSine},
    {0, 0.01, 115, 115, 0.002, 0.35, T::kNoise},
};

constexpr Note kPickedCard[] = {
    {0, 0.07, 85, 84, 0.014, 1.0, T::kPluck},
};

constexpr Note kCardShowingSound[] = {
    {0, 0.12, 103, 103, 0.016, 1.0, T::kNoise},
    {0, 0.08, 57, 42, 0.02, 0.6, T::kSine},
};

constexpr Note kInitialDrawWin[] = {
    {0.00, 0.60, 84, 84, 0.20, 0.8, T::kBell},
    {0.08, 0.52, 88, 88, 0.20, 0.8, T::kBell},
    {0.16, 0.44, 91, 91, 0.22, 1.0, T::kBell},
};

// The three multiplier levels climb higher, and for longer, the bigger the multiplier.
constexpr Note kMulti2_3[] = {
    {0.00, 0.15, 72, 73, 0.10, 0.8, T::kSquare},
    {0.12, 0.15, 76, 77, 0.10, 0.8, T::kSquare},
    {0.24, 0.21, 79, 81, 0.12, 1.0, T::kSquare},
};

constexpr Note kMulti4_8[] = {
    {0.00, 0.14, 76, 77, 0.10, 0.8, T::kSquare},
    {0.12, 0.14, 79, 80, 0.10, 0.8, T::kSquare},
    {0.24, 0.14, 84, 85, 0.10, 0.9, T::kSquare},
    {0.36, 0.24, 88, 91, 0.14, 1.0, T::kSquare},
};

constexpr Note kMulti10_12[] = {
    {0.00, 0.13, 79, 80, 0.09, 0.8, T::kSquare},  {0.11, 0.13, 84, 85, 0.09, 0.8, T::kSquare},
    {0.22, 0.13, 88, 89, 0.09, 0.9, T::kSquare},  {0.33, 0.13, 91, 92, 0.09, 0.9, T::kSquare},
    {0.44, 0.36, 96, 100, 0.18, 1.0, T::kSquare}, {0.44, 0.36, 108, 108, 0.15, 0.3, T::kBell},
};

// A coin dropping into the tray: a short low ping, then the bright ring.
constexpr Note kMaxedCreditts[] = {
    {0.00, 0.07, 83, 83, 0, 0.7, T::kSquare},
    {0.07, 0.43, 88, 88, 0.12, 1.0, T::kSquare},
    {0.07, 0.43, 100, 100, 0.08, 0.35, T::kBell},
};

// Eight ticks a sixteenth of a second apart, climbing as the win climbs; the count-up
// starts it again whenever it runs out before the win is counted.
constexpr Note kWinningCountUp[] = {
    {0.0000, 0.035, 84, 84, 0.008, 1.0, T::kPluck}, {0.0625, 0.035, 85, 85, 0.008, 1.0, T::kPluck},
    {0.1250, 0.035, 86, 86, 0.008, 1.0, T::kPluck}, {0.1875, 0.035, 87, 87, 0.008, 1.0, T::kPluck},
    {0.2500, 0.035, 88, 88, 0.008, 1.0, T::kPluck}, {0.3125, 0.035, 89, 89, 0.008, 1.0, T::kPluck},
    {0.3750, 0.035, 90, 90, 0.008, 1.0, T::kPluck}, {0.4375, 0.035, 91, 91, 0.008, 1.0, T::kPluck},
};

// The jackpot tune: a climbing fanfare over a plucked bass, ending on a long high C.
constexpr Note kWinningLongSong[] = {
    // melody
    {0.00, 0.10, 72, 72, 0.2, 0.8, T::kSquare},
    {0.10, 0.10, 76, 76, 0.2, 0.8, T::kSquare},
    {0.20, 0.10, 79, 79, 0.2, 0.8, T::kSquare},
    {0.30, 0.20, 84, 84, 0.25, 0.9, T::kSquare},
    {0.50, 0.10, 79, 79, 0.2, 0.8, T::kSquare},
    {0.60, 0.10, 84, 84, 0.2, 0.8, T::kSquare},
    {0.70, 0.30, 88, 88, 0.3, 0.9, T::kSquare},
    {1.00, 0.10, 86, 86, 0.2, 0.8, T::kSquare},
    {1.10, 0.10, 84, 84, 0.2, 0.8, T::kSquare},
    {1.20, 0.10, 83, 83, 0.2, 0.8, T::kSquare},
    {1.30, 0.10, 84, 84, 0.2, 0.8, T::kSquare},
    {1.40, 0.10, 86, 86, 0.2, 0.8, T::kSquare},
    {1.50, 0.10, 88, 88, 0.2, 0.8, T::kSquare},
    {1.60, 0.10, 89, 89, 0.2, 0.8, T::kSquare},
    {1.70, 0.30, 91, 91, 0.3, 0.9, T::kSquare},
    {2.00, 0.10, 88, 88, 0.2, 0.8, T::kSquare},
    {2.10, 0.10, 91, 91, 0.2, 0.8, T::kSquare},
    {2.20, 1.00, 96, 96, 0.45, 1.0, T::kSquare},
    // bass
    {0.00, 0.50, 48, 48, 0.25, 0.9, T::kPluck},
    {0.50, 0.50, 52, 52, 0.25, 0.9, T::kPluck},
    {1.00, 0.70, 43, 43, 0.30, 0.9, T::kPluck},
    {1.70, 0.50, 55, 55, 0.25, 0.9, T::kPluck},
    {2.20, 1.00, 48, 48, 0.45, 0.9, T::kPluck},
    // sparkle on the strong beats
    {0.30, 0.30, 96, 96, 0.12, 0.25, T::kBell},
    {0.70, 0.30, 100, 100, 0.12, 0.25, T::kBell},
    {1.70, 0.30, 103, 103, 0.12, 0.25, T::kBell},
    {2.20, 1.00, 108, 108, 0.30, 0.3, T::kBell},
};

// A major chord that rings out: the count is done.
constexpr Note kWinningEndTone[] = {
    {0, 0.60, 84, 84, 0.22, 0.8, T::kBell},
    {0, 0.60, 88, 88, 0.22, 0.7, T::kBell},
    {0, 0.60, 91, 91, 0.22, 0.7, T::kBell},
    {0, 0.60, 72, 72, 0.28, 0.6, T::kSine},
};

constexpr Recipe kRecipes[kSoundCount] = {
    {kMenuSelect, 0.55},     {kPickedCard, 0.35},     {kCardShowingSound, 0.6},
    {kInitialDrawWin, 0.6},  {kMulti2_3, 0.55},       {kMulti4_8, 0.55},
    {kMulti10_12, 0.55},     {kMaxedCreditts, 0.55},  {kWinningCountUp, 0.45},
    {kWinningLongSong, 0.6}, {kWinningEndTone, 0.55},
};

double Hz(double pitch) {
  return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}

// Partials as (multiple of the fundamental, level, how much faster it decays).
struct Partial {
  double multiple, level, decayRate;
};

constexpr Partial kSinePartials[] = {{1, 1, 1}};
constexpr Partial kBellPartials[] = {
    {1, 1, 1}, {2.0, 0.5, 1.6}, {2.76, 0.35, 2.2}, {5.4, 0.2, 3.5}};
constexpr Partial kSquarePartials[] = {
    {1, 1, 1}, {3, 1 / 3.0, 1}, {5, 1 / 5.0, 1}, {7, 1 / 7.0, 1}};
constexpr Partial kPluckPartials[] = {{1, 1, 1},      {2, 0.35, 1.5}, {3, 0.2, 2},
                                      {4, 0.12, 2.5}, {5, 0.08, 3},   {6, 0.05, 3.5}};

std::span<const Partial> PartialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::kBell:
      return kBellPartials;
    case Timbre::kSquare:
      return kSquarePartials;
    case Timbre::kPluck:
      return kPluckPartials;
    default:
      return kSinePartials;
  }
}

// The rise and fall at a note's edges, t seconds into it: 2 ms up and 4 ms down, so that no
// note starts or stops on a click. The decay in between is kept by each partial.
double Edges(const Note& note, double t) {
  const double attack = std::min(0.002, note.length / 4);
  const double release = std::min(0.004, note.length / 4);
  double level = 1;
  if (t < attack) level *= t / attack;
  if (t > note.length - release) level *= std::max(0.0, (note.length - t) / release);
  return level;
}

// What a level falls by in one sample when it falls to 1/e in `decay` seconds.
double DecayStep(double decay, double rate, double sampleRate) {
  return decay > 0 ? std::exp(-rate / (decay * sampleRate)) : 1.0;
}

// One cycle of a sine, looked up with straight lines between the points: start-up
// synthesises some twenty seconds of partials, and std::sin for each sample took longer
// than the rest of start-up together.
class SineTable {
 public:
  SineTable() {
    for (int i = 0; i <= kSize; ++i) points_[i] = std::sin(kTwoPi * i / kSize);
  }
  // `cycles` in 0..1.
  double operator()(double cycles) const {
    const double at = cycles * kSize;
    const int i = static_cast<int>(at);
    return points_[i] + (points_[i + 1] - points_[i]) * (at - i);
  }

 private:
  static constexpr int kSize = 4096;
  double points_[kSize + 1];
};

const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// A small fixed generator, so that the noise is the same at every start.
struct Lcg {
  std::uint32_t state = 0x2545F491u;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

void AddNote(std::vector<double>& mix, const Note& note, int rate) {
  const auto first = static_cast<std::size_t>(std::lround(note.at * rate));
  const auto count = static_cast<std::size_t>(std::lround(note.length * rate));
  const std::size_t end = std::min(mix.size(), first + count);
  if (note.timbre == Timbre::kNoise) {
    // High-passed noise: each sample keeps what the one-pole low-pass of the cut-off misses.
    const double cut = 1.0 - std::exp(-kTwoPi * Hz(note.pitch) / rate);
    const double step = DecayStep(note.decay, 1, rate);
    double low = 0;
    double level = note.level;
    Lcg noise;
    for (std::size_t i = first; i < end; ++i) {
      const double white = noise.Next();
      low += cut * (white - low);
      mix[i] += level * Edges(note, static_cast<double>(i - first) / rate) * (white - low);
      level *= step;
    }
    return;
  }
  struct Voice {
    double multiple, level, step, phase;
  };
  Voice voices[8];
  int n = 0;
  const double from = Hz(note.pitch);
  const double to = Hz(note.toPitch);
  for (const Partial& p : PartialsOf(note.timbre)) {
    // Partials above what this rate can hold would only fold back as noise.
    if (std::max(from, to) * p.multiple >= rate / 2.0) continue;
    voices[n++] = {p.multiple, note.level * p.level, DecayStep(note.decay, p.decayRate, rate), 0};
  }
  const SineTable& sine = Sine();
  // The glide: the same ratio every sample takes the pitch from `from` to `to`.
  const double glide = count > 0 ? std::pow(to / from, 1.0 / static_cast<double>(count)) : 1.0;
  double cycles = from / rate;  // of the fundamental, per sample
  for (std::size_t i = first; i < end; ++i) {
    double sample = 0;
    for (int v = 0; v < n; ++v) {
      Voice& voice = voices[v];
      sample += voice.level * sine(voice.phase);
      voice.level *= voice.step;
      // Each partial keeps its own phase, wrapped to one cycle: the bell's partials are not
      // whole multiples, so one shared phase could not be wrapped without a jump.
      voice.phase += cycles * voice.multiple;
      voice.phase -= std::floor(voice.phase);
    }
    mix[i] += Edges(note, static_cast<double>(i - first) / rate) * sample;
    cycles *= glide;
  }
}

}  // namespace

bool SynthesiseSoundPart(SoundInProgress& making) {
  const Recipe& recipe = kRecipes[making.sound];
  const int rate = making.rate;
  if (making.parts == 0)
    making.mix.assign(
        static_cast<std::size_t>(std::lround(SoundDetails(making.sound).seconds * rate)), 0.0);
  if (making.parts < recipe.notes.size()) {
    AddNote(making.mix, recipe.notes[making.parts++], rate);
    return false;
  }
  const std::vector<double> mix = std::move(making.mix);
  double loudest = 0;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  const double gain = loudest > 0 ? recipe.peak / loudest : 0;
  std::vector<std::int16_t>& pcm = making.samples;
  pcm.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
  return true;
}

std::vector<std::int16_t> SynthesiseSound(int sound, int rate) {
  SoundInProgress making{.sound = sound, .rate = rate};
  while (!SynthesiseSoundPart(making)) {
  }
  return std::move(making.samples);
}

}  // namespace velmora
