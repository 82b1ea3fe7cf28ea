// ReadReal must give bit for bit the double StrToFloatSafe gives, whether it
// converts the token itself or hands it on.
#include "exchange/reader_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "util/MyFunc.h"

namespace {

void ExpectSameAsStrToFloatSafe(const std::u16string& token) {
  const double want = StrToFloatSafe(token);
  const double got = ReadReal(token);
  EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want))
      << std::string(token.begin(), token.end()) << ": " << got << " vs "
      << want;
}

TEST(ReaderNumbers, EdgeTokensMatchStrToFloatSafe) {
  const char16_t* tokens[] = {
      u"0", u"-0", u"+0", u"-0.0", u"5.", u".5", u"-.5", u"+7.25", u"-",
      u"+", u".", u"-.", u"", u"1.2.3", u"1e3", u"1E-5", u"1e400", u"1e-400",
      u" 3", u"3 ", u"1,5", u"0x10", u"$A", u"inf", u"nan", u"--1",
      u"0.1", u"0.3", u"123456789012345", u"1234567890123456",
      u"9007199254740993", u"0.000000000000001", u"0.0000000000000001",
      u"999999999999999", u"99999999999999.9", u"00000000000000000001.5",
      u"１", u"12.5\u3000"};
  for (const char16_t* t : tokens) ExpectSameAsStrToFloatSafe(t);
}

TEST(ReaderNumbers, GeneratedDecimalsMatchStrToFloatSafe) {
  std::mt19937_64 rng(517);
  for (int k = 0; k < 200000; ++k) {
    const int digits = 1 + static_cast<int>(rng() % 18);
    std::u16string token;
    if (rng() % 2) token.push_back(u'-');
    const int point =
        static_cast<int>(rng() % static_cast<uint64_t>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) token.push_back(u'.');
      token.push_back(static_cast<char16_t>(u'0' + rng() % 10));
    }
    ExpectSameAsStrToFloatSafe(token);
    if (HasFailure()) return;
  }
}

}  // namespace
