// The number readers of the exchange file accept and reject the same texts
// and give bit for bit the same doubles: the reader's own conversion of
// short decimals and StrToFloatSafe on bytes and on UTF-16, pinned on edge
// tokens and set against each other over a million generated ones.
#include "exchange/reader_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"

namespace {

// ---- The readers agree ----

// Returns false (and reports) when the readers of one text disagree: the
// reader's own conversion and StrToFloatSafe on bytes and on UTF-16 must give
// the same double bit for bit, and StrToIntSafe the same integer.
bool ReadersAgree(const std::u16string& text, double* value = nullptr) {
  const std::string bytes = platform::Utf16ToUtf8(text);
  const double utf16 = StrToFloatSafe(std::u16string_view(text));
  const struct {
    const char* reader;
    double got;
  } results[] = {
      {"ReadReal", ReadReal(bytes)},
      {"StrToFloatSafe(bytes)", StrToFloatSafe(std::string_view(bytes))},
  };
  bool same = true;
  for (const auto& r : results) {
    if (std::bit_cast<uint64_t>(r.got) == std::bit_cast<uint64_t>(utf16)) continue;
    ADD_FAILURE() << r.reader << "(\"" << bytes << "\") = " << r.got
                  << ", StrToFloatSafe(UTF-16) " << utf16;
    same = false;
  }
  if (StrToIntSafe(std::string_view(bytes)) != StrToIntSafe(std::u16string_view(text))) {
    ADD_FAILURE() << "StrToIntSafe differs between bytes and UTF-16 on \"" << bytes << "\"";
    same = false;
  }
  if (value != nullptr) *value = utf16;
  return same;
}

struct Token {
  const char16_t* text;
  double value;  // what every reader gives, bit for bit
};

// The syntax at its edges, and values where rounding is hardest. 0 for no
// number.
TEST(ReaderNumbers, EdgeTokensReadAsTheirValues) {
  constexpr double kNone = 0;
  const Token tokens[] = {
      {u"0", 0}, {u"-0", -0.0}, {u"+0", 0}, {u"-0.0", -0.0}, {u"5.", 5}, {u".5", 0.5},
      {u"-.5", -0.5}, {u"+7.25", 7.25}, {u"-", kNone}, {u"+", kNone}, {u".", kNone},
      {u"-.", kNone}, {u"", kNone}, {u"1.2.3", kNone}, {u"1e3", 1e3}, {u"1E-5", 1e-5},
      // Out of the range of a double, either way: no number.
      {u"1e400", kNone}, {u"1e-400", kNone}, {u"2.4703282292062327e-324", kNone},
      {u"1.7976931348623159e308", kNone},
      {u" 3", 3}, {u"3 ", kNone}, {u"1,5", kNone}, {u"0x10", kNone}, {u"$A", kNone},
      {u"inf", kNone}, {u"nan", kNone}, {u"--1", kNone}, {u"+-1", kNone},
      {u"0.1", 0.1}, {u"0.3", 0.3}, {u"123456789012345", 123456789012345.0},
      {u"1234567890123456", 1234567890123456.0}, {u"9007199254740993", 9007199254740992.0},
      {u"0.000000000000001", 0.000000000000001}, {u"0.0000000000000001", 0.0000000000000001},
      {u"999999999999999", 999999999999999.0}, {u"99999999999999.9", 99999999999999.9},
      {u"00000000000000000001.5", 1.5}, {u"4.9e-324", 0x0.0000000000001p-1022},
      {u"2.4703282292062328e-324", 0x0.0000000000001p-1022},
      {u"1.7976931348623157e308", 0x1.fffffffffffffp+1023},
      {u"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {u"1e0000000000000000000000000002", 100},
      // Only ASCII makes a number.
      {u"１", kNone}, {u"12.5\u3000", kNone}, {u"1\u00B5", kNone}, {u"\u00BD", kNone}};
  for (const Token& t : tokens) {
    double value = 0;
    ReadersAgree(t.text, &value);
    EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(t.value))
        << platform::Utf16ToUtf8(t.text);
  }
}

// Strings of the characters that matter to the syntax, numbers of every
// shape (long mantissas, leading zeros, exponents at the ends of the range)
// and decimals one digit past the shortest text of a random double, where
// rounding is closest to a tie.
std::u16string Generated(std::mt19937_64& rng) {
  const auto pick = [&](uint64_t n) { return rng() % n; };
  const auto digits = [&](std::u16string& s, uint64_t count) {
    for (uint64_t k = 0; k < count; ++k) s.push_back(static_cast<char16_t>(u'0' + pick(10)));
  };
  std::u16string s;
  switch (pick(3)) {
    case 0: {
      static constexpr char16_t kUnits[] = u"0123456789..eE+- $x,\t\u00E9\u3000";
      const uint64_t length = pick(12);
      for (uint64_t k = 0; k < length; ++k) s.push_back(kUnits[pick(std::size(kUnits) - 1)]);
      return s;
    }
    case 1: {
      if (pick(8) == 0) s.append(pick(3), u' ');
      if (pick(3) == 0) s.push_back(pick(2) ? u'-' : u'+');
      if (pick(6) == 0) s.append(pick(20), u'0');
      digits(s, pick(3) == 0 ? pick(40) : pick(17));
      if (pick(2)) {
        s.push_back(u'.');
        digits(s, pick(3) == 0 ? pick(40) : pick(17));
      }
      if (pick(3) == 0) {
        s.push_back(pick(2) ? u'e' : u'E');
        if (pick(2)) s.push_back(pick(2) ? u'-' : u'+');
        static constexpr int kExponents[] = {0, 5, 22, 23, 300, 307, 308, 309, 320, 323, 324, 340, 400};
        const std::string e = std::to_string(pick(2) ? kExponents[pick(std::size(kExponents))]
                                                     : static_cast<int>(pick(30)));
        s.append(e.begin(), e.end());
      }
      if (pick(50) == 0) s.push_back(u' ');
      return s;
    }
    default: {
      const double d = std::bit_cast<double>(rng() & 0x7FEFFFFFFFFFFFFFULL);
      char buffer[64];
      const auto r = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific,
                                   static_cast<int>(15 + pick(3)));
      std::string text(buffer, r.ptr);
      const size_t e = text.find('e');
      static constexpr const char* kTails[] = {"5", "50000000000000001", "49999999999999999", "0", ""};
      text.insert(e, kTails[pick(std::size(kTails))]);
      return std::u16string(text.begin(), text.end());
    }
  }
}

TEST(ReaderNumbers, GeneratedTokensReadAlikeByEveryReader) {
  std::mt19937_64 rng(517);
  for (int k = 0; k < 1000000; ++k) {
    if (!ReadersAgree(Generated(rng))) return;
  }
}

}  // namespace
