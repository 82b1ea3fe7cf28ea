// The number readers of the exchange file must accept and reject exactly
// what StrToFloatSafe always has, with bit for bit the same doubles: the
// reader's own conversion of short decimals, and StrToFloatSafe on bytes and
// on UTF-16, are set against a copy of the earlier StrToFloatSafe (checked
// syntax, then the text handed whole to std::from_chars) over edge tokens
// and a million generated ones.
#include "exchange/reader_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "platform/Encoding.h"
#include "JwwGaibu/MyFunc.h"

namespace {

// ---- The earlier StrToFloatSafe, kept as the reference ----

bool RefIsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

size_t RefSkipDigits(std::u16string_view s, size_t i) {
  while (i < s.size() && RefIsDigit(s[i])) ++i;
  return i;
}

bool RefIsUnsignedReal(std::u16string_view s, size_t i) {
  const size_t integer_end = RefSkipDigits(s, i);
  size_t mantissa_digits = integer_end - i;
  i = integer_end;
  if (i < s.size() && s[i] == u'.') {
    const size_t fraction_end = RefSkipDigits(s, i + 1);
    mantissa_digits += fraction_end - (i + 1);
    i = fraction_end;
  }
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    const size_t exponent_end = RefSkipDigits(s, i);
    if (exponent_end == i) return false;
    i = exponent_end;
  }
  return i == s.size();
}

double ReferenceStrToFloat(std::u16string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  std::string ascii;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') ascii.push_back('-');
    ++i;
  }
  if (!RefIsUnsignedReal(s, i)) return 0.0;
  for (; i < s.size(); ++i) ascii.push_back(static_cast<char>(s[i]));
  double value = 0.0;
  const char* end = ascii.data() + ascii.size();
  const auto result = std::from_chars(ascii.data(), end, value, std::chars_format::general);
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return 0.0;
  return value;
}

// ---- The comparison ----

// Returns false (and reports) when a reader differs from the reference.
bool SameAsReference(const std::u16string& text) {
  const std::string bytes = platform::Utf16ToUtf8(text);
  const uint64_t want = std::bit_cast<uint64_t>(ReferenceStrToFloat(text));
  const struct {
    const char* reader;
    double got;
  } results[] = {
      {"ReadReal", ReadReal(bytes)},
      {"StrToFloatSafe(bytes)", StrToFloatSafe(std::string_view(bytes))},
      {"StrToFloatSafe(UTF-16)", StrToFloatSafe(std::u16string_view(text))},
  };
  bool same = true;
  for (const auto& r : results) {
    if (std::bit_cast<uint64_t>(r.got) == want) continue;
    ADD_FAILURE() << r.reader << "(\"" << bytes << "\") = " << r.got << ", was "
                  << std::bit_cast<double>(want);
    same = false;
  }
  // The integer reader shares the syntax checks; both forms must agree.
  if (StrToIntSafe(std::string_view(bytes)) != StrToIntSafe(std::u16string_view(text))) {
    ADD_FAILURE() << "StrToIntSafe differs between bytes and UTF-16 on \"" << bytes << "\"";
    same = false;
  }
  return same;
}

TEST(ReaderNumbers, EdgeTokensReadAsBefore) {
  const char16_t* tokens[] = {
      u"0", u"-0", u"+0", u"-0.0", u"5.", u".5", u"-.5", u"+7.25", u"-",
      u"+", u".", u"-.", u"", u"1.2.3", u"1e3", u"1E-5", u"1e400", u"1e-400",
      u" 3", u"3 ", u"1,5", u"0x10", u"$A", u"inf", u"nan", u"--1", u"+-1",
      u"0.1", u"0.3", u"123456789012345", u"1234567890123456",
      u"9007199254740993", u"0.000000000000001", u"0.0000000000000001",
      u"999999999999999", u"99999999999999.9", u"00000000000000000001.5",
      u"4.9e-324", u"2.4703282292062327e-324", u"2.4703282292062328e-324",
      u"1.7976931348623157e308", u"1.7976931348623159e308",
      u"2.2250738585072011e-308", u"1e0000000000000000000000000002",
      u"１", u"12.5\u3000", u"1\u00B5", u"\u00BD"};
  for (const char16_t* t : tokens) SameAsReference(t);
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

TEST(ReaderNumbers, GeneratedTokensReadAsBefore) {
  std::mt19937_64 rng(517);
  for (int k = 0; k < 1000000; ++k) {
    if (!SameAsReference(Generated(rng))) return;
  }
}

}  // namespace
