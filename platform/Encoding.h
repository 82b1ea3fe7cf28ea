// Text encodings of the exchange and settings files. UTF-8 and UTF-16 are
// converted here in portable code; the ANSI code page is the system's on
// Windows and CP932 (glibc iconv) elsewhere. Undecodable input is replaced
// (U+FFFD when decoding, '?' when encoding), never a reason to fail.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf16LeToUtf16(std::string_view bytes);
std::u16string Utf16BeToUtf16(std::string_view bytes);

std::u16string AnsiToUtf16(std::string_view bytes);
std::string Utf16ToAnsi(std::u16string_view text);

// Decodes a whole file by its byte-order mark: UTF-8, UTF-16 LE or BE, or
// the ANSI code page without one. Sets utf8 when it was UTF-8 with mark.
std::u16string DecodeByMark(std::string_view bytes, bool& utf8);

}  // namespace platform
