// Zero-based slicing of UTF-16 texts and classes of single units. Positions
// count UTF-16 units; out-of-range positions give empty texts, never reads
// outside the text.
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "platform/text_units.h"

int32_t StrLen(std::u16string_view s) { return static_cast<int32_t>(s.size()); }

std::u16string CharAt(std::u16string_view s, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= s.size()) return {};
  return std::u16string(1, s[static_cast<size_t>(i)]);
}

int32_t StrPos0(std::u16string_view sub, std::u16string_view s) {
  if (sub.empty() || s.empty()) return -1;
  const size_t at = s.find(sub);
  return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

std::u16string SubStrFrom(std::u16string_view s, int32_t start) {
  const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
  if (from >= s.size()) return {};
  return std::u16string(s.substr(from));
}

std::u16string SubStr(std::u16string_view s, int32_t start, int32_t count) {
  const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
  if (from >= s.size() || count < 0) return {};
  // substr clamps the count to the end, so start + count cannot overflow.
  return std::u16string(s.substr(from, static_cast<size_t>(count)));
}

std::u16string StripSpaces(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (const char16_t c : s) {
    if (c == u' ' || c == u'\u3000' || c < 0x20) continue;
    out.push_back(c);
  }
  return out;
}

bool IsHalfWidth(char16_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

bool IsHalfWidth(std::u16string_view c) {
  return !c.empty() && IsHalfWidth(c.front());
}

int SurrogateKind(std::u16string_view c) {
  if (c.empty()) return 0;
  if (platform::IsHighSurrogate(c.front())) return 1;
  if (platform::IsLowSurrogate(c.front())) return 2;
  return 0;
}
