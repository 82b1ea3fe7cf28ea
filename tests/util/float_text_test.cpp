// FloatStr: exact texts of the number format the host reads, the 15-digit
// rounding (including carries into a new digit), and the round trip through
// StrToFloatSafe.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "util/MyFunc.h"

namespace {

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct FloatCase {
  double value;
  const char* text;
};

TEST(FloatStr, WritesTheExactTexts) {
  const FloatCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {1.5, "1.5"},
      {10.0, "10"},
      {100.0, "100"},
      {-2.5, "-2.5"},
      {12.5, "12.5"},
      {123456.789, "123456.789"},
      {-123.456, "-123.456"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-1.0 / 3.0, "-0.333333333333333"},
      {std::numbers::pi, "3.14159265358979"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-0.0001, "-0.0001"},
      {1e-5, "1E-5"},
      {-1e-5, "-1E-5"},
      {1.5e-7, "1.5E-7"},
      {1e-300, "1E-300"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {-999999999999999.0, "-999999999999999"},
      {1e15, "1E15"},
      {2.5e15, "2.5E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e20, "1E20"},
      {1e100, "1E100"},
      {DBL_MAX, "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      // Subnormal: the shortest text that reads back (1.9763554772749E-310)
      // is not the value rounded to 15 digits.
      {1.9763554772749243e-310, "1.97635547727492E-310"},
      {-8.4063958401829909e-310, "-8.40639584018299E-310"},
      {DBL_MIN, "2.2250738585072E-308"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(Narrow(FloatStr(c.value)), c.text) << "value " << c.value;
  }
}

// Rounding to 15 digits can carry into a new leading digit and so move the
// value across the boundary between fixed and scientific notation.
TEST(FloatStr, RoundingCarriesIntoANewDigit) {
  const FloatCase cases[] = {
      {9.999999999999999e14, "1E15"},           // 999999999999999.9
      {-9.999999999999999e14, "-1E15"},
      {99999.99999999999, "100000"},
      {0.9999999999999999, "1"},
      {9.999999999999999e-5, "0.0001"},  // next below 1e-4: back into fixed
      {9.99999999999994e-5, "9.99999999999994E-5"},
      {1.9999999999999998, "2"},
      {0.12345678901234567, "0.123456789012346"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(Narrow(FloatStr(c.value)), c.text) << "value " << c.value;
  }
}

// No drawing may hold these; the writer must still never emit "nan"/"inf".
TEST(FloatStr, NonFiniteValuesGiveZero) {
  EXPECT_EQ(FloatStr(std::numeric_limits<double>::quiet_NaN()), u"0");
  EXPECT_EQ(FloatStr(std::numeric_limits<double>::infinity()), u"0");
  EXPECT_EQ(FloatStr(-std::numeric_limits<double>::infinity()), u"0");
}

TEST(FloatStr, ValuesOfAtMost15DigitsReadBackExactly) {
  for (const double x : {0.5, 1.25, 123.456, -987654.321, 1e-5, 1.5e-7,
                         1.23456789012345e-10, 123456789012345.0, 1e15,
                         2.5e20, 0.1, 841.0, 1189.0, -0.0001}) {
    EXPECT_EQ(StrToFloatSafe(FloatStr(x)), x) << Narrow(FloatStr(x));
  }
}

TEST(FloatStr, ReadingBackAndWritingAgainGivesTheSameText) {
  for (const double x : {1.0 / 3.0, std::numbers::pi, std::numbers::e * 1e17,
                         -std::numbers::sqrt2 * 1e-9, 1234567890123456.0,
                         9.999999999999999e14, DBL_MIN}) {
    const std::u16string once = FloatStr(x);
    EXPECT_EQ(FloatStr(StrToFloatSafe(once)), once) << Narrow(once);
    EXPECT_NEAR(StrToFloatSafe(once), x, std::fabs(x) * 1e-14);
  }
}

// The reader accepts only a full stop, so neither direction may follow a
// locale whose decimal separator is a comma.
TEST(FloatStr, IgnoresACommaLocale) {
  const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                               "German_Germany.1252", "de-DE"};
  const char* set = nullptr;
  for (const char* name : names) {
    if ((set = std::setlocale(LC_ALL, name)) != nullptr) break;
  }
  if (set == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  const std::u16string fixed = FloatStr(1234.5);
  const std::u16string scientific = FloatStr(-1.5e-7);
  const double value = StrToFloatSafe(u"2.75");
  const double comma = StrToFloatSafe(u"2,75");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(Narrow(fixed), "1234.5");
  EXPECT_EQ(Narrow(scientific), "-1.5E-7");
  EXPECT_EQ(value, 2.75);
  EXPECT_EQ(comma, 0.0);
}

}  // namespace
