// Reading integers and reals from text, the decimal text of an integer, and
// small number helpers. Invalid text reads as 0; the accepted syntax is
// checked here in full so that no library or locale widens it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "JwwGaibu/MyFunc.h"
#include "util/hex_digit.h"

namespace {

// The readers take UTF-16 text and 8-bit text alike: every character they
// accept is ASCII, and a unit or byte at or above 0x80 is never one of them.
template <class Char>
using View = std::basic_string_view<Char>;

template <class Char>
bool IsDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

template <class Char>
size_t SkipSpaces(View<Char> s, size_t i) {
  while (i < s.size() && s[i] == Char(' ')) ++i;
  return i;
}

// Length of the hexadecimal prefix ($, x, X, 0x, 0X) at i, or 0.
template <class Char>
size_t HexPrefixLength(View<Char> s, size_t i) {
  if (i >= s.size()) return 0;
  if (s[i] == Char('$') || s[i] == Char('x') || s[i] == Char('X')) return 1;
  if (s[i] == Char('0') && i + 1 < s.size() && (s[i + 1] == Char('x') || s[i + 1] == Char('X')))
    return 2;
  return 0;
}

// Reads hex digits from i to the end into a 32-bit pattern; false when there
// are none, another character follows, or the value exceeds FFFFFFFF.
template <class Char>
bool ReadHexPattern(View<Char> s, size_t i, uint32_t& pattern) {
  if (i >= s.size()) return false;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const int digit = HexDigitValue(s[i]);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return false;
  }
  pattern = static_cast<uint32_t>(value);
  return true;
}

// Reads decimal digits from i to the end; false when there are none, another
// character follows, or the magnitude exceeds limit.
template <class Char>
bool ReadDecimal(View<Char> s, size_t i, uint64_t limit, uint64_t& magnitude) {
  if (i >= s.size()) return false;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    value = value * 10 + static_cast<uint64_t>(s[i] - Char('0'));
    if (value > limit) return false;
  }
  magnitude = value;
  return true;
}

template <class Char>
size_t SkipDigits(View<Char> s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// True when s[i..] is exactly digits [. digits] [E|e [sign] digits] with at
// least one digit before the exponent.
template <class Char>
bool IsUnsignedReal(View<Char> s, size_t i) {
  const size_t integer_end = SkipDigits(s, i);
  size_t mantissa_digits = integer_end - i;
  i = integer_end;
  if (i < s.size() && s[i] == Char('.')) {
    const size_t fraction_end = SkipDigits(s, i + 1);
    mantissa_digits += fraction_end - (i + 1);
    i = fraction_end;
  }
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == Char('E') || s[i] == Char('e'))) {
    ++i;
    if (i < s.size() && (s[i] == Char('+') || s[i] == Char('-'))) ++i;
    const size_t exponent_end = SkipDigits(s, i);
    if (exponent_end == i) return false;
    i = exponent_end;
  }
  return i == s.size();
}

template <class Char>
int32_t ReadInt(View<Char> s) {
  size_t i = SkipSpaces(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == Char('+') || s[i] == Char('-'))) {
    negative = s[i] == Char('-');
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

// The correctly rounded double of the checked digits, exponent included;
// false when it lies beyond the range of a double (overflow or underflow).
bool ConvertChecked(const char* first, const char* last, double& value) {
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  return result.ec == std::errc{} && result.ptr == last && std::isfinite(value);
}

template <class Char>
double ReadReal(View<Char> s) {
  size_t i = SkipSpaces(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == Char('+') || s[i] == Char('-'))) {
    negative = s[i] == Char('-');
    ++i;
  }
  if (!IsUnsignedReal(s, i)) return 0.0;
  const View<Char> number = s.substr(i);
  double value = 0.0;
  bool ok = false;
  if constexpr (sizeof(Char) == 1) {
    ok = ConvertChecked(number.data(), number.data() + number.size(), value);
  } else {
    // Checked above: all ASCII. Short numbers, all a drawing holds, are
    // narrowed on the stack.
    char stack[64];
    std::string heap;
    char* ascii = stack;
    if (number.size() > sizeof stack) {
      heap.resize(number.size());
      ascii = heap.data();
    }
    std::copy(number.begin(), number.end(), ascii);
    ok = ConvertChecked(ascii, ascii + number.size(), value);
  }
  // Out of range reads as 0 like any invalid text; rounding to nearest is
  // symmetric, so the sign is applied afterwards.
  if (!ok) return 0.0;
  return negative ? -value : value;
}

}  // namespace

int32_t StrToIntSafe(std::u16string_view s) { return ReadInt(s); }

int32_t StrToIntSafe(std::string_view s) { return ReadInt(s); }

std::u16string IntStr(int32_t a) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, a);
  return std::u16string(buffer, result.ptr);
}

double StrToFloatSafe(std::u16string_view s) { return ReadReal(s); }

double StrToFloatSafe(std::string_view s) { return ReadReal(s); }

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
