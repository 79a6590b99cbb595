// Prints the save file's number texts for a fixed run of doubles and the reading of a fixed
// list of texts. Built twice, with the desktop's compiler over numbers.cpp and with Emscripten
// over the browser's portable version, the two outputs must be the same: the browser's C
// library is another one than the desktop's.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/numbers.h"

int main() {
  std::mt19937_64 random(99);
  for (int cents = -1000; cents <= 100000; cents += 7)
    std::printf("%s\n", velmora::ExactText(std::round(cents) / 100).c_str());
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    double any;  // the bits as a double (the browser's library has no std::bit_cast)
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) std::printf("%s\n", velmora::ExactText(any).c_str());
    // Numbers of every size the game could meet: a mantissa scaled by 2^-40 .. 2^40.
    const double scaled =
        std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 81) - 93);
    std::printf("%s\n", velmora::ExactText(scaled).c_str());
  }
  const char* texts[] = {
      "0",
      "-0",
      "1",
      "+1",
      "-1",
      " 12.5 ",
      "\t7\r",
      "549.98",
      "1e3",
      "1E3",
      "1e+3",
      "2.5e-2",
      ".5",
      "5.",
      "-.5",
      "00012",
      "1e400",
      "-1e400",
      "1e-400",
      "4.9e-324",
      "2e-324",
      "inf",
      "-inf",
      "nan",
      "infinity",
      "0x10",
      "1e",
      "1e+",
      "e5",
      ".",
      "-",
      "+",
      "+-1",
      "-+1",
      "",
      " ",
      "1 2",
      "12abc",
      "1,5",
      "1.2.3",
      "--1",
      "++1",
      "\xd9\xa1",
      "9007199254740993",
      "0.1000000000000000055511151231257827",
      "123456789012345678901234567890",
  };
  for (const char* text : texts) {
    const auto value = velmora::ParseNumber(text);
    std::printf("\"%s\" -> %s\n", text, value ? velmora::ExactText(*value).c_str() : "nothing");
  }
}
