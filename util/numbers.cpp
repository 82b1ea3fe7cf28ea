// Reading integers and reals from text, the decimal text of an integer, and
// small number helpers. Invalid text reads as 0; the accepted syntax is
// checked here in full so that no library or locale widens it.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "util/MyFunc.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Value of a hexadecimal digit, or -1.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

size_t SkipSpaces(std::u16string_view s, size_t i) {
  while (i < s.size() && s[i] == u' ') ++i;
  return i;
}

// Length of the hexadecimal prefix ($, x, X, 0x, 0X) at i, or 0.
size_t HexPrefixLength(std::u16string_view s, size_t i) {
  if (i >= s.size()) return 0;
  if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') return 1;
  if (s[i] == u'0' && i + 1 < s.size() && (s[i + 1] == u'x' || s[i + 1] == u'X'))
    return 2;
  return 0;
}

// Reads hex digits from i to the end into a 32-bit pattern; false when there
// are none, another character follows, or the value exceeds FFFFFFFF.
bool ReadHexPattern(std::u16string_view s, size_t i, uint32_t& pattern) {
  if (i >= s.size()) return false;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const int digit = HexValue(s[i]);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return false;
  }
  pattern = static_cast<uint32_t>(value);
  return true;
}

// Reads decimal digits from i to the end; false when there are none, another
// character follows, or the magnitude exceeds limit.
bool ReadDecimal(std::u16string_view s, size_t i, uint64_t limit,
                 uint64_t& magnitude) {
  if (i >= s.size()) return false;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    value = value * 10 + static_cast<uint64_t>(s[i] - u'0');
    if (value > limit) return false;
  }
  magnitude = value;
  return true;
}

size_t SkipDigits(std::u16string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// True when s[i..] is exactly digits [. digits] [E|e [sign] digits] with at
// least one digit before the exponent.
bool IsUnsignedReal(std::u16string_view s, size_t i) {
  const size_t integer_end = SkipDigits(s, i);
  size_t mantissa_digits = integer_end - i;
  i = integer_end;
  if (i < s.size() && s[i] == u'.') {
    const size_t fraction_end = SkipDigits(s, i + 1);
    mantissa_digits += fraction_end - (i + 1);
    i = fraction_end;
  }
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    const size_t exponent_end = SkipDigits(s, i);
    if (exponent_end == i) return false;
    i = exponent_end;
  }
  return i == s.size();
}

}  // namespace

int32_t StrToIntSafe(std::u16string_view s) {
  size_t i = SkipSpaces(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }
  uint32_t pattern = 0;
  if (const size_t prefix = HexPrefixLength(s, i); prefix > 0) {
    if (!ReadHexPattern(s, i + prefix, pattern)) return 0;
  } else {
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    if (!ReadDecimal(s, i, limit, magnitude)) return 0;
    pattern = static_cast<uint32_t>(magnitude);
  }
  // Negation and the reinterpretation as int32 wrap modulo 2^32.
  if (negative) pattern = 0u - pattern;
  return static_cast<int32_t>(pattern);
}

std::u16string IntStr(int32_t a) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, a);
  return std::u16string(buffer, result.ptr);
}

double StrToFloatSafe(std::u16string_view s) {
  size_t i = SkipSpaces(s, 0);
  std::string ascii;  // the number without spaces and plus sign
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') ascii.push_back('-');
    ++i;
  }
  if (!IsUnsignedReal(s, i)) return 0.0;
  for (; i < s.size(); ++i) ascii.push_back(static_cast<char>(s[i]));

  double value = 0.0;
  const char* end = ascii.data() + ascii.size();
  const auto result =
      std::from_chars(ascii.data(), end, value, std::chars_format::general);
  // Out of range (overflow or underflow) reads as 0 like any invalid text.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
    return 0.0;
  return value;
}

void ExchangeReals(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

int32_t PackRGB(int32_t r, int32_t g, int32_t b) {
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  const uint32_t packed = static_cast<uint32_t>(r) +
                          256u * static_cast<uint32_t>(g) +
                          65536u * static_cast<uint32_t>(b);
  return static_cast<int32_t>(packed);
}
