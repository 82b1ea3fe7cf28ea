// Direct conversion of short plain decimals: a mantissa of at most 15 digits
// is an exact double, and so is 10^k for k <= 22, so one IEEE division gives
// the correctly rounded value, the same double StrToFloatSafe gives.
#include "exchange/reader_numbers.h"

#include <cstdint>

#include "JwwGaibu/MyFunc.h"

namespace {

constexpr int kMaxDigits = 15;
constexpr double kPowersOfTen[kMaxDigits + 1] = {
    1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Converts [sign] digits [. digits] with 1 to 15 digits; false for anything
// else (exponents, spaces, long mantissas, no digit at all).
bool PlainDecimal(std::string_view s, double& value) {
  size_t i = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) i = 1;
  uint64_t mantissa = 0;
  int digits = 0;
  int fraction_digits = -1;  // -1 until the full stop
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return false;
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      if (fraction_digits >= 0) ++fraction_digits;
    } else if (c == '.' && fraction_digits < 0) {
      fraction_digits = 0;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  double v = static_cast<double>(mantissa);
  if (fraction_digits > 0) v /= kPowersOfTen[fraction_digits];
  value = negative ? -v : v;
  return true;
}

}  // namespace

double ReadReal(std::string_view token) {
  double value = 0.0;
  return PlainDecimal(token, value) ? value : StrToFloatSafe(token);
}
