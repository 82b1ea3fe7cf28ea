// The text kinds and the commands that stand for them, for the reader, the
// writer and the builders alike: a text of kind k is written with
// kTextCodes[k], and a line with that code is read as kind k. Internal to
// exchange/.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::array<std::string_view, 10> kTextCodes{
    "ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2"};
inline constexpr int32_t kMaxTextKind = static_cast<int32_t>(kTextCodes.size()) - 1;

// A dimension's text is of this kind ("cs"): read right after "msg" and its
// line, a text of this kind completes the dimension.
inline constexpr int32_t kDimensionTextKind = 2;

// The kind a text is kept and written with: kind 0 in place of one outside
// 0 ... kMaxTextKind.
inline int32_t TextKindInRange(int32_t kind) {
  return kind < 0 || kind > kMaxTextKind ? 0 : kind;
}

// The kind of the text command code, or -1 when code is none.
inline int32_t TextKindOfCode(std::string_view code) {
  for (size_t k = 0; k < kTextCodes.size(); ++k) {
    if (code == kTextCodes[k]) return static_cast<int32_t>(k);
  }
  return -1;
}
