// The ANSI code page on Windows: the system's, through MultiByteToWideChar and
// WideCharToMultiByte, strictly; the replacements are made in ansi.cpp.
#include <windows.h>

#include <climits>

#include "platform/AnsiCodePage.h"

namespace platform {
namespace {

// Code page 932 on Windows gives the lone bytes 0x80, 0xA0 and 0xFD to 0xFF
// these units. They are no Shift_JIS characters and iconv's CP932 rejects
// them, so both builds treat those bytes as undecodable. No other byte
// sequence decodes to these units.
constexpr char16_t kCp932NonCharacters[] = u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3";

}  // namespace

bool DecodeAnsiStrict(std::string_view bytes, std::u16string& text) {
  text.clear();
  if (bytes.empty()) return true;
  if (bytes.size() > INT_MAX) return false;
  const UINT cp = GetACP();
  const int in_len = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(),
                                    in_len, nullptr, 0);
  if (n <= 0) return false;
  text.resize(static_cast<size_t>(n));
  if (MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(), in_len,
                          reinterpret_cast<wchar_t*>(text.data()), n) != n) {
    return false;
  }
  return cp != 932 ||
         text.find_first_of(kCp932NonCharacters) == std::u16string::npos;
}

bool EncodeAnsiStrict(std::u16string_view text, std::string& bytes) {
  bytes.clear();
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  const UINT cp = GetACP();
  // UTF-8 as the system code page takes neither a default character nor the
  // best-fit flag.
  const bool utf8 = cp == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  BOOL* const used = utf8 ? nullptr : &used_default;
  const auto* in = reinterpret_cast<const wchar_t*>(text.data());
  const int in_len = static_cast<int>(text.size());
  const int n =
      WideCharToMultiByte(cp, flags, in, in_len, nullptr, 0, nullptr, used);
  if (n <= 0 || used_default) return false;
  bytes.resize(static_cast<size_t>(n));
  return WideCharToMultiByte(cp, flags, in, in_len, bytes.data(), n, nullptr,
                             used) == n &&
         !used_default;
}

}  // namespace platform
