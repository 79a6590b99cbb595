/*
 * Pins how amounts turn into text and back, and how sums of money stay on whole cents. The tables
 * pair a double with its expected text, one for the rounded display form and one for the exact
 * form, which is also parsed back to the same double.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include "state/money.h"

namespace velmora {
namespace {

// Rounding comes before the choice of form: 49.999999 rounds to 50.00 and so shows bare, while
// -0.001 rounds to zero and must lose its minus sign.
TEST(NumberText, ShowsWholeValuesBareAndOthersWithTwoDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{500, "500"},
               {-12, "-12"},
               {12.5, "12.50"},
               {0.67, "0.67"},
               {-0.01, "-0.01"},
               {-0.001, "0"},
               {0.666666, "0.67"},
               {-0.0, "0"},
               {49.999999, "50"},
               {2.5, "2.50"},
               // The largest figures a save file can give the game still read exactly.
               {9999999999.99, "9999999999.99"},
               {-9999999999.99, "-9999999999.99"},
               {9999999999, "9999999999"},
               {1234567890.05, "1234567890.05"},
               // Either side of where the digits stop being written from whole cents.
               {9999999999999.99, "9999999999999.99"},
               {-9999999999999.5, "-9999999999999.50"},
               {10000000000000.25, "10000000000000.25"},
               {1e20, "100000000000000000000"},
               {0.005, "0.01"},
               {-100.004, "-100"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(ExactText, IsTheShortestFixedFormThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{549.98, "549.98"}, {100000, "100000"}, {-12.5, "-12.5"},
               {-0.0, "0"},        {0.1, "0.1"},       {1e21, "1000000000000000000000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ExactText(c.value), c.text);
    // Minus zero is written "0", so plain zero is what comes back.
    EXPECT_EQ(ParseNumber(ExactText(c.value)), c.value == 0 ? 0.0 : c.value);
  }
}

TEST(ParseNumber, RefusesWhatIsNotOneFiniteNumber) {
  // "1e400" is well formed but overflows a double; "12abc" starts with a number but has a tail.
  for (const char* bad : {"", "nan", "inf", "-inf", "1e400", "12abc", "abc", "1,5", "0x10", " "})
    EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
  EXPECT_EQ(ParseNumber(" 12.5 "), 12.5);
  EXPECT_EQ(ParseNumber("-3"), -3);
  EXPECT_EQ(ParseNumber("+7"), 7);
}

TEST(RoundCents, KeepsTenThousandCentStepsExact) {
  double balance = 0;
  // Plain double addition of 0.01 drifts off 100 over this many steps, so the exact comparison
  // needs rounding along the way.
  for (int i = 0; i < 10000; ++i) AddMoney(balance, 0.01);
  EXPECT_EQ(balance, 100);
  double credit = 49.99;
  AddMoney(credit, 500);
  AddMoney(credit, -0.01);
  // The shortest exact form would show any binary residue left by 49.99 + 500 - 0.01.
  EXPECT_EQ(ExactText(credit), "549.98");
}

}  // namespace
}  // namespace velmora
