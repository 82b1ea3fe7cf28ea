// Splits decoded exchange text into lines: CR LF, a lone CR and a lone LF
// each end a line, a NUL unit ends the text, and a break at the very end
// adds no empty line. Header-only so the benchmark's baseline shares it.
#pragma once

#include <string_view>

// Calls on_line(std::u16string_view) for every line of text, in order.
template <class OnLine>
void ForEachLine(std::u16string_view text, OnLine&& on_line) {
  size_t start = 0;
  size_t pos = 0;
  const size_t end = text.size();
  for (; pos < end; ++pos) {
    const char16_t c = text[pos];
    if (c > u'\r') continue;  // fast path: no break or NUL above CR
    if (c == u'\0') break;
    if (c != u'\r' && c != u'\n') continue;
    on_line(text.substr(start, pos - start));
    if (c == u'\r' && pos + 1 < end && text[pos + 1] == u'\n') ++pos;
    start = pos + 1;
  }
  if (pos > start) on_line(text.substr(start, pos - start));
}
