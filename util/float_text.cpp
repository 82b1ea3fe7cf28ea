// FloatStr: the text form of every real the tool writes. At most 15
// significant digits, correctly rounded; fixed notation for exponents -3..15
// of 0.d1d2... x 10^e, scientific (1E-5) otherwise; always a full stop.
#include <charconv>
#include <cmath>
#include <string>

#include "util/MyFunc.h"

namespace {

// |x| rounded to 15 significant digits as 0.digits x 10^exponent, with
// trailing zero digits dropped. REQUIRES: x finite and not 0.
struct Decimal15 {
  std::string digits;  // 1 to 15 digits, the first not 0
  int exponent = 0;
};

Decimal15 RoundTo15Digits(double x) {
  // Scientific form with 14 fraction digits: "d.dddddddddddddde+XX", the
  // leading digit already carrying any round-up (9.99..95 gives 1.00..e+1).
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                    std::fabs(x),
                                    std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const size_t e_at = text.find('e');

  Decimal15 d;
  d.digits.push_back(text[0]);
  d.digits.append(text, 2, e_at - 2);  // skip the point
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const char* exponent_at = text.c_str() + e_at + 1;
  if (*exponent_at == '+') ++exponent_at;  // from_chars takes no plus sign
  int exponent = 0;
  std::from_chars(exponent_at, text.c_str() + text.size(), exponent);
  d.exponent = exponent + 1;
  return d;
}

std::string FixedText(const Decimal15& d) {
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e <= 0) return "0." + std::string(static_cast<size_t>(-e), '0') + d.digits;
  if (n <= e) return d.digits + std::string(static_cast<size_t>(e - n), '0');
  return d.digits.substr(0, static_cast<size_t>(e)) + "." +
         d.digits.substr(static_cast<size_t>(e));
}

std::string ScientificText(const Decimal15& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  return out + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::u16string FloatStr(double x) {
  // Zero of either sign gives "0"; NaN and infinities have no text the host
  // could read and give "0" too.
  if (x == 0.0 || !std::isfinite(x)) return u"0";
  const Decimal15 d = RoundTo15Digits(x);
  std::string text = (d.exponent >= -3 && d.exponent <= 15) ? FixedText(d)
                                                            : ScientificText(d);
  if (x < 0) text.insert(text.begin(), '-');
  return std::u16string(text.begin(), text.end());
}
