// Test helpers for the reader: exchange text written as UTF-8 literals is fed
// to ParseText, and UTF-16 results are compared as UTF-8 so that failures
// print readably.
#pragma once

#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "platform/Encoding.h"

inline void Feed(TJGdata& jg, std::string_view utf8_text) {
  jg.ParseText(platform::Utf8ToUtf16(utf8_text));
}

inline std::string U8(std::u16string_view text) {
  return platform::Utf16ToUtf8(text);
}
