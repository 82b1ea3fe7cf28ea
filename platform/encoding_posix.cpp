// The ANSI code page off Windows: CP932 through glibc iconv, strictly; the
// replacements are made in ansi.cpp. Where iconv lacks CP932 only ASCII
// converts.
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/AnsiCodePage.h"
#include "platform/text_units.h"

namespace platform {
namespace {

constexpr char kAnsiCodePage[] = "CP932";

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of in into out, which has room for `room` bytes; returns
  // the bytes written, or -1 at the first sequence that does not convert or
  // when the room does not suffice.
  ptrdiff_t Run(const char* in, size_t in_len, char* out, size_t room) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    char* dst = out;
    size_t left = in_len;
    if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1)) return -1;
    return dst - out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

// iconv converts to and from its own form, UCS-4, in one step ("WCHAR_T":
// wchar_t is UCS-4 in glibc) and to UTF-16 in two, so the units are paired
// here, where a code point beyond U+FFFF is rare.
static_assert(sizeof(wchar_t) == 4);

bool DecodeAnsiStrict(std::string_view bytes, std::u16string& text) {
  thread_local const Converter cd("WCHAR_T", kAnsiCodePage);
  thread_local std::vector<wchar_t> points;
  text.clear();
  if (!cd.ok()) {
    if (!IsAscii(bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
  }
  // Every character of the code page takes at least one byte.
  if (points.size() < bytes.size()) points.resize(bytes.size());
  const ptrdiff_t n = cd.Run(bytes.data(), bytes.size(), reinterpret_cast<char*>(points.data()),
                             points.size() * sizeof(wchar_t));
  if (n < 0) return false;
  const size_t count = static_cast<size_t>(n) / sizeof(wchar_t);
  text.resize(count);
  size_t out = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto cp = static_cast<uint32_t>(points[i]);
    if (cp < kFirstPairedCodePoint) {
      text[out++] = static_cast<char16_t>(cp);
    } else {  // a pair of units: make room for the second
      text.resize(text.size() + 1);
      text[out++] = HighSurrogateOf(cp);
      text[out++] = LowSurrogateOf(cp);
    }
  }
  return true;
}

bool EncodeAnsiStrict(std::u16string_view text, std::string& bytes) {
  thread_local const Converter cd(kAnsiCodePage, "WCHAR_T");
  thread_local std::vector<wchar_t> points;
  bytes.clear();
  if (!cd.ok()) {
    if (!IsAscii(text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
  }
  if (points.size() < text.size()) points.resize(text.size());
  size_t count = 0;
  for (size_t i = 0, units = 0; i < text.size(); i += units) {
    const uint32_t cp = CodePointAt(text, i, units);
    if (IsSurrogate(cp)) return false;  // a lone surrogate is no character
    points[count++] = static_cast<wchar_t>(cp);
  }
  // At most two bytes a character.
  bytes.resize(count * 2);
  const ptrdiff_t n = cd.Run(reinterpret_cast<const char*>(points.data()),
                             count * sizeof(wchar_t), bytes.data(), bytes.size());
  if (n < 0) return false;
  bytes.resize(static_cast<size_t>(n));
  return true;
}

}  // namespace platform
