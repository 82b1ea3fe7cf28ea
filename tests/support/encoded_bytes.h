// Encoded bytes for tests to compare against: the output as SaveTempFile
// writes it, and UTF-8 text in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Encoding.h"

// The bytes SaveTempFile would write for the buffer of jg.
inline std::string EncodeOutput(const TJGdata& jg) {
  std::string bytes;
  jg.WriteOutput([&](std::string_view piece) { bytes.append(piece); });
  return bytes;
}

// UTF-8 text in the ANSI code page, as platform::Utf16ToAnsi would give it.
inline std::string Utf8ToAnsi(std::string_view utf8) {
  std::string bytes;
  platform::AppendUtf8AsAnsi(utf8, bytes);
  return bytes;
}
