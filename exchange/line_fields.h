// Field helpers shared by the writer's setting and entity commands: lines are
// formatted as UTF-8, the form the output keeps, in one reused buffer
// (SendUtf8 copies them out), reals as FloatStr separated by single spaces,
// and the finiteness test that keeps NaN and infinities out of the exchange
// file. Internal to exchange/.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/MyFunc.h"

namespace exchange_line {

// True iff every value is finite.
inline bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The line buffer, reset to code. Reusing it keeps formatting free of
// allocations once it has grown. REQUIRES: the previous line was sent.
inline std::string& StartLine(std::string_view code) {
  thread_local std::string line;
  line.assign(code);
  return line;
}

// Appends FloatStr of each value, separated by single spaces; after a command
// code the first value is preceded by a space too.
inline void AppendReals(std::string& line, std::initializer_list<double> values) {
  for (double v : values) {
    if (!line.empty()) line.push_back(' ');
    AppendFloatStr(line, v);
  }
}

// Appends a space and the decimal text of value.
inline void AppendInt(std::string& line, int32_t value) {
  line.push_back(' ');
  line += std::to_string(value);
}

// The text of a dimension without its own: its length rounded half up to a
// multiple of 1e-10. Floating point throughout: length / 1e-10 overflows a
// 64-bit integer above about 9e8. Where even the double overflows, the length
// is kept as it is; its 15 written digits cannot show the rounding anyway.
inline std::u16string DimensionLengthText(double length) {
  const double steps = length / 1e-10;
  if (!std::isfinite(steps)) return FloatStr(length);
  return FloatStr(std::trunc(steps + 0.5) * 1e-10);
}

}  // namespace exchange_line
