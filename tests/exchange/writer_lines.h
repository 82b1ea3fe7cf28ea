// Test helpers for the writer: the buffered output lines as UTF-8, so that
// expectations are plain string literals and failures print readably.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "platform/Encoding.h"

using LineList = std::vector<std::string>;

// Buffered lines from index first on.
inline LineList BufferedLines(const TJGdata& jg, int32_t first = 0) {
  LineList lines;
  for (int32_t i = first; i < jg.t_MemN; ++i) {
    lines.push_back(platform::Utf16ToUtf8(jg.t_Mem[i]));
  }
  return lines;
}

// The lines that call appends to the buffer.
template <class Call>
LineList LinesOf(TJGdata& jg, Call call) {
  const int32_t before = jg.t_MemN;
  call();
  return BufferedLines(jg, before);
}
