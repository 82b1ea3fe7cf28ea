// FloatStr: the text form of every real the tool writes. At most 15
// significant digits, correctly rounded; fixed notation for exponents -3..15
// of 0.d1d2... x 10^e, scientific (1E-5) otherwise; always a full stop.
// ExactFloatStr: the same notation with as many digits as reading back the
// very same double needs, for numbers handed over by the host and written
// back.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "JwwGaibu/MyFunc.h"

namespace {

// A finite, non-zero |x| as decimal digits: the value is 0.d1d2...dn x 10^e,
// d1 not 0, no trailing zero digit.
struct Decimal {
  char digits[20];
  int n = 0;
  int e = 0;
};

// Appends the decimal digits of v (0 <= v < 1000) to p.
char* AppendSmall(char* p, int v) {
  if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
  if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

// |x| in scientific notation by std::to_chars: the shortest digits that
// read back as x (every digit count), or x correctly rounded to 15
// significant digits (digits15). Both are the same code (Ryu, in the
// standard library of both builds) on Linux and on Windows.
Decimal ToDecimal(double ax, bool digits15) {
  char sci[40];
  const auto result =
      digits15 ? std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific, 14)
               : std::to_chars(sci, sci + sizeof sci, ax, std::chars_format::scientific);
  const char* const e_at = std::find(sci, result.ptr, 'e');
  Decimal d;
  d.digits[d.n++] = sci[0];
  for (const char* c = sci + 2; c < e_at; ++c) d.digits[d.n++] = *c;  // skip the point
  while (d.n > 1 && d.digits[d.n - 1] == '0') --d.n;
  const char* exponent_at = e_at + 1;
  if (*exponent_at == '+') ++exponent_at;  // from_chars takes no plus sign
  int exponent = 0;
  std::from_chars(exponent_at, result.ptr, exponent);
  d.e = exponent + 1;
  return d;
}

bool Subnormal(double ax) { return ax < std::numeric_limits<double>::min(); }

// |x| (finite, not 0) rounded to 15 significant digits. The shortest form
// that reads back as x is that rounding whenever it has 15 digits or fewer:
// it lies within half a unit in the last place of x, less than half a unit
// of a 15th digit. Otherwise the scientific form with 14 fraction digits is
// the correct rounding and already carries any round-up (9.99..95 gives
// 1.00..e+1). Subnormal numbers, whose last place is wider, always take
// that way.
Decimal RoundTo15Digits(double ax) {
  if (!Subnormal(ax)) {
    const Decimal shortest = ToDecimal(ax, false);
    if (shortest.n <= 15) return shortest;
  }
  return ToDecimal(ax, true);
}

// True iff the digits read back as ax.
bool ReadsBack(const Decimal& d, double ax) {
  char text[40];
  char* p = std::copy(d.digits, d.digits + d.n, text);
  *p++ = 'e';
  p = std::to_chars(p, text + sizeof text, d.e - d.n).ptr;
  double value = 0;
  std::from_chars(text, p, value);
  return value == ax;
}

// |x| (finite, not 0) with the digits reading back needs. For a normal
// number that is the shortest form: when it has 15 digits or fewer it is
// RoundTo15Digits' own, and otherwise no 15 digits read back. A subnormal
// number, which RoundTo15Digits always rounds to 15 digits, keeps that
// rounding where it reads back (the smaller ones, whose last place is wide)
// and takes the shortest form, then of 16 or 17 digits, elsewhere.
Decimal ExactDigits(double ax) {
  if (Subnormal(ax)) {
    const Decimal rounded = ToDecimal(ax, true);
    if (ReadsBack(rounded, ax)) return rounded;
  }
  return ToDecimal(ax, false);
}

// The text of the digits of a non-zero x, with its sign, in the buffer from
// p on; returns its end.
char* WriteDecimal(char* p, bool negative, const Decimal& d) {
  const char* const digits = d.digits;
  const int n = d.n, e = d.e;
  if (negative) *p++ = '-';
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
void AppendTo(Text& out, double x, bool exact) {
  // Zero of either sign gives "0"; NaN and infinities have no text the host
  // could read and give "0" too.
  if (x == 0.0 || !std::isfinite(x)) {
    out.push_back('0');
    return;
  }
  const double ax = std::fabs(x);
  char text[48];
  const char* const end =
      WriteDecimal(text, x < 0, exact ? ExactDigits(ax) : RoundTo15Digits(ax));
  out.append(static_cast<const char*>(text), end);
}

}  // namespace

void AppendFloatStr(std::u16string& out, double x) { AppendTo(out, x, false); }

void AppendFloatStr(std::string& out, double x) { AppendTo(out, x, false); }

std::u16string FloatStr(double x) {
  std::u16string out;
  AppendFloatStr(out, x);
  return out;
}

void AppendExactFloatStr(std::u16string& out, double x) { AppendTo(out, x, true); }

void AppendExactFloatStr(std::string& out, double x) { AppendTo(out, x, true); }

std::u16string ExactFloatStr(double x) {
  std::u16string out;
  AppendExactFloatStr(out, x);
  return out;
}
