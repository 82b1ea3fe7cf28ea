// The pieces of UTF-16 and ASCII that every conversion shares: the
// replacement character, surrogates and the code points of their pairs,
// and the test for text of ASCII alone. Used by the encodings of platform/,
// by the character classes of util/ and by the exchange library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// What decoding puts in place of a byte that does not begin a character.
inline constexpr char16_t kReplacement = 0xFFFD;

inline constexpr bool IsHighSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline constexpr bool IsLowSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
inline constexpr bool IsSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// The first code point beyond the basic plane, which UTF-16 writes as a
// surrogate pair.
inline constexpr uint32_t kFirstPairedCodePoint = 0x10000;

// The two units of code point cp. REQUIRES: kFirstPairedCodePoint <= cp
// <= U+10FFFF.
inline constexpr char16_t HighSurrogateOf(uint32_t cp) {
  return static_cast<char16_t>(0xD800 + ((cp - kFirstPairedCodePoint) >> 10));
}
inline constexpr char16_t LowSurrogateOf(uint32_t cp) {
  return static_cast<char16_t>(0xDC00 + ((cp - kFirstPairedCodePoint) & 0x3FF));
}

// The code point that begins at text[i], and in units how many units it
// takes: 2 for a high surrogate followed by a low one, else 1 (a lone
// surrogate gives its own value). REQUIRES: i < text.size().
inline uint32_t CodePointAt(std::u16string_view text, size_t i, size_t& units) {
  const uint32_t u = text[i];
  if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    units = 2;
    return kFirstPairedCodePoint + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
  }
  units = 1;
  return u;
}

// True when every byte, or unit, of text is below 0x80.
inline bool IsAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}
inline bool IsAscii(std::u16string_view text) {
  for (const char16_t u : text) {
    if (u >= 0x80) return false;
  }
  return true;
}

}  // namespace platform
