// StrToIntSafe, IntStr, StrToFloatSafe and PackRGB: the accepted syntax, the
// rejects that must read as 0, and range limits.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "JwwGaibu/MyFunc.h"

namespace {

struct IntCase {
  std::u16string text;
  int32_t value;
};

TEST(StrToIntSafe, ReadsTheAcceptedSyntaxAndRejectsEverythingElse) {
  const IntCase cases[] = {
      {u"", 0},
      {u"12", 12},
      {u"  -7", -7},
      {u"+3", 3},
      {u"$A", 10},
      {u"$f", 15},
      {u"0x1F", 31},
      {u"0X1f", 31},
      {u"x10", 16},
      {u"X10", 16},
      {u"-0x10", -16},
      {u" -$1", -1},
      {u"0", 0},
      {u"-0", 0},
      {u"007", 7},
      {u"00000000002147483647", 2147483647},
      {u"$0000000000FF", 255},
      {u"2147483647", 2147483647},
      {u"-2147483648", INT32_MIN},
      {u"$FFFFFFFF", -1},
      {u"$80000000", INT32_MIN},
      {u"-$80000000", INT32_MIN},
      // Rejects.
      {u"12 ", 0},
      {u"1.5", 0},
      {u"abc", 0},
      {u"2147483648", 0},
      {u"-2147483649", 0},
      {u"99999999999999999999999", 0},
      {u"$100000000", 0},
      {u"$", 0},
      {u"0x", 0},
      {u"x", 0},
      {u"-", 0},
      {u" ", 0},
      {u"+-1", 0},
      {u"- 1", 0},
      {u"1 2", 0},
      {u"$G", 0},
      {u"00x1", 0},
      {u"1e3", 0},
      {u"\t1", 0},
      {u"\u30001", 0},     // ideographic space is not a leading space
      {u"\uFF11", 0},      // full-width digit one
      {std::u16string(u"1\0", 2), 0},  // NUL after the digits
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(StrToIntSafe(c.text), c.value)
        << "input of " << c.text.size() << " units: "
        << std::string(c.text.begin(), c.text.end());
  }
}

TEST(IntStr, WritesPlainDecimalAndReadsBack) {
  const IntCase cases[] = {
      {u"0", 0},          {u"7", 7},
      {u"-7", -7},        {u"1000", 1000},
      {u"2147483647", INT32_MAX}, {u"-2147483648", INT32_MIN},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(IntStr(c.value), c.text);
    EXPECT_EQ(StrToIntSafe(IntStr(c.value)), c.value);
  }
}

struct RealCase {
  std::u16string text;
  double value;
};

TEST(StrToFloatSafe, ReadsTheAcceptedSyntax) {
  const RealCase cases[] = {
      {u"", 0.0},
      {u"1.5", 1.5},
      {u".5", 0.5},
      {u"-2e3", -2000.0},
      {u"  3", 3.0},
      {u"+1.5", 1.5},
      {u"-.5", -0.5},
      {u"5.", 5.0},
      {u"1E+3", 1000.0},
      {u"1.5e-3", 0.0015},
      {u"0.1", 0.1},
      {u"007.25", 7.25},
      {u"1.7976931348623157e308", DBL_MAX},
      {u"3.14159265358979323846264338327950288", std::numbers::pi},
      {u"1e0000000000000000000000000002", 100.0},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(StrToFloatSafe(c.text), c.value)
        << std::string(c.text.begin(), c.text.end());
  }
}

TEST(StrToFloatSafe, RejectsAnythingOutsideTheSyntaxAsZero) {
  const std::u16string rejects[] = {
      u"1,5",   u"1.5 ",  u"INF",    u"inf",   u"-Infinity", u"NAN",
      u"nan",   u"0x1p3", u"0x10",   u"$10",   u".",         u"-",
      u"e5",    u"1e",    u"1e+",    u"1e 5",  u"--1",       u"+-1",
      u"1.2.3", u"\t1",   u"\u30001", u"\uFF11", u"1d5",     u"1.5f",
      u"- 1",   u" ",
  };
  for (const std::u16string& text : rejects) {
    EXPECT_EQ(StrToFloatSafe(text), 0.0)
        << std::string(text.begin(), text.end());
  }
}

// An infinity read into a drawing would be written back as nonsense.
TEST(StrToFloatSafe, OutOfRangeValuesReadAsZeroNeverInfinite) {
  for (const std::u16string text :
       {u"1e400", u"-1e400", u"1e-400", u"1e99999999999999999999",
        u"1.8e308", u"-1.8e308"}) {
    const double v = StrToFloatSafe(text);
    EXPECT_EQ(v, 0.0) << std::string(text.begin(), text.end());
  }
}

// ---- Correct rounding, shown with exact decimals ----

// The decimal digits of n * 5^k.
std::string TimesPowerOfFive(uint64_t n, int k) {
  std::vector<int> digits;  // least significant first
  for (; n > 0; n /= 10) digits.push_back(static_cast<int>(n % 10));
  for (int i = 0; i < k; ++i) {
    int carry = 0;
    for (int& d : digits) {
      const int x = d * 5 + carry;
      d = x % 10;
      carry = x / 10;
    }
    for (; carry > 0; carry /= 10) digits.push_back(carry % 10);
  }
  std::string text;
  for (auto d = digits.rbegin(); d != digits.rend(); ++d) text.push_back(static_cast<char>('0' + *d));
  return text;
}

// The exact decimal text of the point halfway between the positive normal
// double of the given bits and the next double up, and of the texts one
// unit in a further digit below and above it.
struct Halfway {
  std::string below, tie, above;
};

Halfway HalfwayAbove(uint64_t bits) {
  const int field = static_cast<int>(bits >> 52);
  const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  // d = mantissa * 2^e and the next double is d + 2^e, so the halfway point
  // is (2 * mantissa + 1) * 2^(e - 1) = digits * 10^(e - 1) with digits =
  // (2 * mantissa + 1) * 5^(1 - e); every normal double below 2^53 has e < 1.
  const int e = field - 1075;
  const std::string digits = TimesPowerOfFive(2 * mantissa + 1, 1 - e);
  const std::string exponent = "e" + std::to_string(e - 1);
  std::string lower = digits;  // digits is odd: its last digit is never 0
  --lower.back();
  return {lower + "9e" + std::to_string(e - 2), digits + exponent,
          digits + "1e" + std::to_string(e - 2)};
}

// Hard cases with exact texts of up to 770 digits: a tie goes to the double
// with the even mantissa, anything off the tie to the nearer double. Both
// builds run this, so it holds for the standard library of each (the
// mingw-w64 one included).
TEST(StrToFloatSafe, RoundsExactDecimalsCorrectly) {
  std::mt19937_64 rng(517);
  std::vector<uint64_t> bits = {0x3FF0000000000000ULL, 0x3FEFFFFFFFFFFFFFULL,
                                0x0010000000000000ULL, 0x0010000000000001ULL,
                                0x433FFFFFFFFFFFFEULL, 0x433FFFFFFFFFFFFFULL};
  for (int k = 0; k < 150; ++k) {
    // Normal doubles below 2^53, across the whole range of exponents.
    const uint64_t field = 1 + rng() % 0x433;
    bits.push_back(field << 52 | (rng() & ((uint64_t{1} << 52) - 1)));
  }
  for (const uint64_t b : bits) {
    const double d = std::bit_cast<double>(b);
    const double next = std::nextafter(d, 2 * d);
    const Halfway h = HalfwayAbove(b);
    SCOPED_TRACE(h.tie.substr(0, 40) + "... " + h.tie.substr(h.tie.find('e')));
    EXPECT_EQ(StrToFloatSafe(std::string_view(h.below)), d);
    EXPECT_EQ(StrToFloatSafe(std::string_view(h.tie)), (b & 1) == 0 ? d : next);
    EXPECT_EQ(StrToFloatSafe(std::string_view(h.above)), next);
    const std::u16string tie16(h.tie.begin(), h.tie.end());
    EXPECT_EQ(StrToFloatSafe(tie16), (b & 1) == 0 ? d : next);
  }
}

TEST(PackRGB, PacksRedGreenBlue) {
  EXPECT_EQ(PackRGB(255, 0, 0), 255);
  EXPECT_EQ(PackRGB(0, 0, 255), 16711680);
  EXPECT_EQ(PackRGB(1, 1, 1), 1 + 256 + 65536);
  EXPECT_EQ(PackRGB(255, 255, 255), 16777215);
  // Unchecked components wrap in 32 bits instead of overflowing.
  EXPECT_EQ(PackRGB(0, 0, 32768), INT32_MIN);
  EXPECT_EQ(PackRGB(-1, 0, 0), -1);
}

}  // namespace
