// Field helpers shared by the writer's setting and entity commands: lines are
// formatted in one reused buffer (SendMem copies them out), reals as FloatStr
// separated by single spaces, and the finiteness test that keeps NaN and
// infinities out of the exchange file. Internal to exchange/.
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
inline std::u16string& StartLine(std::u16string_view code) {
  thread_local std::u16string line;
  line.assign(code);
  return line;
}

// Appends FloatStr of each value, separated by single spaces; after a command
// code the first value is preceded by a space too.
inline void AppendReals(std::u16string& line,
                        std::initializer_list<double> values) {
  for (double v : values) {
    if (!line.empty()) line.push_back(u' ');
    line += FloatStr(v);
  }
}

// Appends a space and the decimal text of value.
inline void AppendInt(std::u16string& line, int32_t value) {
  line.push_back(u' ');
  line += IntStr(value);
}

}  // namespace exchange_line
