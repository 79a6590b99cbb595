// Random: uniform whole numbers, seeded once per run from a source that differs between runs.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

class Random {
 public:
  virtual ~Random() = default;
  // Seeds the generator for this run (game start calls it once).
  virtual void SeedForRun() = 0;
  // A uniform whole number in lo..hi.
  virtual int Uniform(int lo, int hi) = 0;
  // A uniform card code 1..52; every card draw of the game comes through here.
  virtual int Card() { return Uniform(1, 52); }
};

// The generator every real host uses: a 64-bit Mersenne twister seeded from the system's
// entropy source mixed with the clock.
class SystemRandom : public Random {
 public:
  void SeedForRun() override;
  int Uniform(int lo, int hi) override;
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace velmora
