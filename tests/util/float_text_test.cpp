// FloatStr: exact texts of the number format the host reads, the 15-digit
// rounding (including carries into a new digit), and the round trip through
// StrToFloatSafe. ExactFloatStr: the same notation with the digits that
// read back as the same double, and the same texts in both builds.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "tests/support/splitmix.h"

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

// Where 15 digits read back, the exact text is FloatStr's; elsewhere it
// has the 16 or 17 digits that do, in the same notation.
TEST(ExactFloatStr, FloatStrWhereItReadsBackElseTheDigitsThatDo) {
  const struct {
    double value;
    const char* rounded;  // FloatStr
    const char* exact;
  } cases[] = {
      {0.1, "0.1", "0.1"},
      {2.5, "2.5", "2.5"},
      {-0.0, "0", "0"},
      {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {1.0 / 3.0, "0.333333333333333", "0.3333333333333333"},
      {2.0 / 3.0, "0.666666666666667", "0.6666666666666666"},
      {1.0000000000000002, "1", "1.0000000000000002"},
      {-2.0000000000000004, "-2", "-2.0000000000000004"},
      {123.45678901234567, "123.456789012346", "123.45678901234567"},
      {7.0000000000000009, "7", "7.000000000000001"},
      {0.00012345678901234567, "0.000123456789012346", "0.00012345678901234567"},
      // Exactly halfway between two 15-digit texts: FloatStr rounds to even.
      {1000000000000005.0, "1E15", "1.000000000000005E15"},
      {9007199254740985.0, "9.00719925474098E15", "9.007199254740985E15"},
      // A hair above and below halfway.
      {1000000000000005.125, "1.00000000000001E15", "1.0000000000000051E15"},
      {1000000000000004.875, "1E15", "1.0000000000000049E15"},
      {0.1234567890123455, "0.123456789012345", "0.1234567890123455"},
      // Around 1e15: FloatStr carries into scientific notation, the exact
      // text stays fixed below 1e15.
      {999999999999999.875, "1E15", "999999999999999.9"},
      {999999999999999.5, "1E15", "999999999999999.5"},
      {1e15, "1E15", "1E15"},
      {1000000000000000.125, "1E15", "1.0000000000000001E15"},
      // Around 1e-4 and 1e-5.
      {0.0001, "0.0001", "0.0001"},
      {9.999999999999999e-5, "0.0001", "9.999999999999999E-5"},
      {0.00010000000000000002, "0.0001", "0.00010000000000000002"},
      {1e-5, "1E-5", "1E-5"},
      {1.0000000000000003e-5, "1E-5", "1.0000000000000003E-5"},
      {9.999999999999999e-6, "1E-5", "9.999999999999999E-6"},
      {1e20, "1E20", "1E20"},
      {1.0000000000000002e20, "1E20", "1.0000000000000002E20"},
      {1.2345678901234568e17, "1.23456789012346E17", "1.2345678901234568E17"},
      // Subnormal: where 15 digits read back they stay, though shorter
      // digits would too; the largest ones need more.
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324",
       "4.94065645841247E-324"},
      {-std::numeric_limits<double>::denorm_min(), "-4.94065645841247E-324",
       "-4.94065645841247E-324"},
      {1.9763554772749243e-310, "1.97635547727492E-310", "1.97635547727492E-310"},
      {1e-308, "1E-308", "1E-308"},
      {2.225073858507201e-308, "2.2250738585072E-308", "2.225073858507201E-308"},
      {DBL_MIN, "2.2250738585072E-308", "2.2250738585072014E-308"},
      // The largest doubles: FloatStr's 15 digits lie beyond DBL_MAX.
      {DBL_MAX, "1.79769313486232E308", "1.7976931348623157E308"},
      {std::nextafter(DBL_MAX, 0.0), "1.79769313486232E308", "1.7976931348623155E308"},
      {-DBL_MAX, "-1.79769313486232E308", "-1.7976931348623157E308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exact);
    EXPECT_EQ(Narrow(FloatStr(c.value)), c.rounded);
    EXPECT_EQ(Narrow(ExactFloatStr(c.value)), c.exact);
    EXPECT_EQ(StrToFloatSafe(ExactFloatStr(c.value)), c.value);
  }
  EXPECT_EQ(ExactFloatStr(std::numeric_limits<double>::quiet_NaN()), u"0");
  EXPECT_EQ(ExactFloatStr(-std::numeric_limits<double>::infinity()), u"0");
}


int SignificantDigits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('E'));
  const size_t first = mantissa.find_first_of("123456789");
  const size_t last = mantissa.find_last_of("123456789");
  int n = 0;
  for (size_t i = first; i <= last; ++i) n += mantissa[i] != '.';
  return n;
}

// Doubles of every magnitude (random bits; a quarter near 1, a quarter
// subnormal): every exact text reads back bit for bit, is FloatStr's where
// that reads back, has 16 or 17 digits elsewhere, and the texts of all are
// pinned by one digest (taken from a formatter written apart from this
// one), which the Linux and the Windows build must both give.
TEST(ExactFloatStr, EveryDoubleReadsBackAndBothBuildsWriteTheSameTexts) {
  SplitMix64 random(517);  // every build formats the same doubles
  uint64_t digest = 14695981039346656037ull;  // FNV-1a
  int checked = 0;
  for (int i = 0; i < 100000; ++i) {
    uint64_t bits = random.Next();
    const uint64_t signAndFraction = bits & 0x800FFFFFFFFFFFFFull;
    if (i % 4 == 1) bits = signAndFraction | static_cast<uint64_t>(1023 - 30 + i % 60) << 52;
    if (i % 4 == 2) bits = signAndFraction;  // exponent 0: subnormal
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const std::string exact = Narrow(ExactFloatStr(x));
    const std::string rounded = Narrow(FloatStr(x));
    ASSERT_EQ(StrToFloatSafe(exact), x) << exact;
    if (StrToFloatSafe(rounded) == x) {
      ASSERT_EQ(exact, rounded);
    } else {
      const int digits = SignificantDigits(exact);
      ASSERT_TRUE(digits == 16 || digits == 17) << exact;
    }
    for (const char c : exact + ' ' + rounded + '\n') {
      digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    ++checked;
  }
  EXPECT_GT(checked, 99000);
  EXPECT_EQ(digest, 6691052885124648162ull);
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
