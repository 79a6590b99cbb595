/*
 * Seeding and drawing share one engine, so numbers drawn before seeding repeat in every run.
 */
#include "platform/random.h"

#include <chrono>

namespace velmora {

void SystemRandom::SeedForRun() {
  std::random_device device;
  // Two 32-bit draws fill both halves of the seed.
  std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
  seed ^= static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  engine_.seed(seed);
}

int SystemRandom::Uniform(int lo, int hi) {
  // lo must not exceed hi.
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace velmora
