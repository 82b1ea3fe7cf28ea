// Strict conversions between UTF-16 and the ANSI code page, one per platform
// (encoding_posix.cpp: CP932 through iconv; encoding_windows.cpp: the
// system's code page). ansi.cpp builds the forgiving AnsiToUtf16 and
// Utf16ToAnsi of Encoding.h on these two, so that both platforms replace the
// same input in the same way.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes bytes made only of whole characters of the code page. Returns false
// (text unspecified) when any byte sequence is not a character, including the
// bytes that one platform maps to a private or control unit and the other
// rejects.
bool DecodeAnsiStrict(std::string_view bytes, std::u16string& text);

// Encodes text of which every code point has a character of its own in the
// code page; no best-fit substitutes. Returns false (bytes unspecified) when
// any code point has none.
bool EncodeAnsiStrict(std::u16string_view text, std::string& bytes);

}  // namespace platform
