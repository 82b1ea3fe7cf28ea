// Field helpers shared by the writer's setting and entity commands: reals as
// FloatStr joined by single spaces, and the finiteness test that keeps NaN and
// infinities out of the exchange file. Internal to exchange/.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "util/MyFunc.h"

namespace exchange_line {

// True iff every value is finite.
inline bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Appends FloatStr of each value to line, each preceded by one space.
inline void AppendReals(std::u16string& line,
                        std::initializer_list<double> values) {
  for (double v : values) {
    line.push_back(u' ');
    line += FloatStr(v);
  }
}

// code followed by FloatStr of each value, each preceded by one space.
inline std::u16string CodeAndReals(std::u16string_view code,
                                   std::initializer_list<double> values) {
  std::u16string line;
  line.reserve(code.size() + 20 * values.size());
  line.append(code);
  AppendReals(line, values);
  return line;
}

// FloatStr of each value joined by single spaces (the plain line form).
inline std::u16string JoinReals(std::initializer_list<double> values) {
  std::u16string line;
  line.reserve(20 * values.size());
  bool first = true;
  for (double v : values) {
    if (!first) line.push_back(u' ');
    line += FloatStr(v);
    first = false;
  }
  return line;
}

}  // namespace exchange_line
