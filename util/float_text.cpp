// FloatStr: the text form of every real the tool writes. At most 15
// significant digits, correctly rounded; fixed notation for exponents -3..15
// of 0.d1d2... x 10^e, scientific (1E-5) otherwise; always a full stop.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "util/MyFunc.h"

namespace {

// Appends the decimal digits of v (0 <= v < 1000) to p.
char* AppendSmall(char* p, int v) {
  if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
  if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

// |x| (finite, not 0) rounded to 15 significant digits: digits (1 to 15,
// trailing zeros dropped) and e, the value being 0.digits x 10^e. The
// shortest form that reads back as x is that rounding whenever it has 15
// digits or fewer: it lies within half a unit in the last place of x, less
// than half a unit of a 15th digit. Otherwise the scientific form with 14
// fraction digits is the correct rounding and already carries any round-up
// (9.99..95 gives 1.00..e+1). Subnormal numbers, whose last place is wider,
// always take that way.
int RoundTo15Digits(double x, char (&digits)[20], int& e) {
  char sci[40];
  auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific);
  const char* e_at = std::find(sci, result.ptr, 'e');
  const int shortest = static_cast<int>(e_at - sci) - (e_at - sci > 1 ? 1 : 0);
  if (shortest > 15 || std::fabs(x) < std::numeric_limits<double>::min()) {
    result = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
    e_at = std::find(sci, result.ptr, 'e');
  }
  int n = 0;
  digits[n++] = sci[0];
  for (const char* c = sci + 2; c < e_at; ++c) digits[n++] = *c;  // skip the point
  while (n > 1 && digits[n - 1] == '0') --n;
  const char* exponent_at = e_at + 1;
  if (*exponent_at == '+') ++exponent_at;  // from_chars takes no plus sign
  int exponent = 0;
  std::from_chars(exponent_at, result.ptr, exponent);
  e = exponent + 1;
  return n;
}

// The text of x (finite, not 0) in the buffer from p on; returns its end.
char* FormatNonZero(char* p, double x) {
  char digits[20];
  int e = 0;
  const int n = RoundTo15Digits(x, digits, e);
  if (x < 0) *p++ = '-';
  if (e >= -3 && e <= 15) {  // fixed
    if (e <= 0) {
      *p++ = '0';
      *p++ = '.';
      p = std::fill_n(p, -e, '0');
      return std::copy(digits, digits + n, p);
    }
    if (n <= e) return std::fill_n(std::copy(digits, digits + n, p), e - n, '0');
    p = std::copy(digits, digits + e, p);
    *p++ = '.';
    return std::copy(digits + e, digits + n, p);
  }
  *p++ = digits[0];  // scientific: 1E-5, 1.5E20
  if (n > 1) {
    *p++ = '.';
    p = std::copy(digits + 1, digits + n, p);
  }
  *p++ = 'E';
  if (e - 1 < 0) *p++ = '-';
  return AppendSmall(p, std::abs(e - 1));
}

template <class Text>
void AppendTo(Text& out, double x) {
  // Zero of either sign gives "0"; NaN and infinities have no text the host
  // could read and give "0" too.
  if (x == 0.0 || !std::isfinite(x)) {
    out.push_back('0');
    return;
  }
  char text[48];
  const char* const end = FormatNonZero(text, x);
  out.append(static_cast<const char*>(text), end);
}

}  // namespace

void AppendFloatStr(std::u16string& out, double x) { AppendTo(out, x); }

void AppendFloatStr(std::string& out, double x) { AppendTo(out, x); }

std::u16string FloatStr(double x) {
  std::u16string out;
  AppendFloatStr(out, x);
  return out;
}
