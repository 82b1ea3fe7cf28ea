// Field helpers shared by the writer's setting and entity commands: lines are
// formatted as UTF-8, the form the output keeps, in one reused buffer
// (SendUtf8 copies them out), reals in their form (FloatStr or, for numbers
// the host gets back, ExactFloatStr) separated by single spaces,
// and the finiteness test that keeps NaN and infinities out of the exchange
// file. Internal to exchange/.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "util/tolerances.h"

namespace exchange_line {

// True for the units no output line may hold: CR and LF would split it,
// NUL would end the file's text there. The buffer turns each into a space
// (TOutputLines::Append), the write-back check refuses a text that has one
// (OutputCarries). Bytes and UTF-16 units alike.
template <class Char>
constexpr bool BreaksLine(Char c) {
  return c == Char('\r') || c == Char('\n') || c == Char('\0');
}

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

// Appends v as its form writes it: FloatStr, or ExactFloatStr.
inline void AppendReal(std::string& line, double v, TRealForm form) {
  if (form == TRealForm::kExact) {
    AppendExactFloatStr(line, v);
  } else {
    AppendFloatStr(line, v);
  }
}

// Appends each value as its form writes it, separated by single spaces;
// after a command code the first value is preceded by a space too.
inline void AppendReals(std::string& line, std::initializer_list<double> values,
                        TRealForm form = TRealForm::kRounded) {
  for (double v : values) {
    if (!line.empty()) line.push_back(' ');
    AppendReal(line, v, form);
  }
}

// The text of v as its form writes it.
inline std::string WrittenText(double v, TRealForm form) {
  std::string text;
  AppendReal(text, v, form);
  return text;
}

// Appends a space and the decimal text of value.
inline void AppendInt(std::string& line, int32_t value) {
  line.push_back(' ');
  line += std::to_string(value);
}

// The text of a dimension without its own: its length rounded half up to a
// multiple of the rounding grid. Where the quotient by the grid overflows
// the double, the length is kept as it is; its 15 written digits cannot show
// the rounding anyway.
inline std::u16string DimensionLengthText(double length) {
  if (!std::isfinite(length / kRoundingGrid)) return FloatStr(length);
  return FloatStr(RoundToGrid(length));
}

}  // namespace exchange_line
