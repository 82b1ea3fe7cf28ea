// The ANSI code page off Windows: CP932 through glibc iconv, strictly; the
// replacements are made in ansi.cpp. Where iconv lacks CP932 only ASCII
// converts.
#include <iconv.h>

#include <bit>
#include <cstddef>

#include "platform/AnsiCodePage.h"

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

template <class Text>
bool IsAscii(const Text& text) {
  for (const auto c : text) {
    if (static_cast<unsigned>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

// UTF-16LE is the machine's own order on every platform this builds for, so
// iconv writes the units straight into the text.
static_assert(std::endian::native == std::endian::little);

bool DecodeAnsiStrict(std::string_view bytes, std::u16string& text) {
  thread_local const Converter cd("UTF-16LE", kAnsiCodePage);
  text.clear();
  if (!cd.ok()) {
    if (!IsAscii(bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
  }
  // Every character of the code page takes at least one byte and gives one
  // unit.
  text.resize(bytes.size());
  const ptrdiff_t n = cd.Run(bytes.data(), bytes.size(), reinterpret_cast<char*>(text.data()),
                             text.size() * sizeof(char16_t));
  if (n < 0) return false;
  text.resize(static_cast<size_t>(n) / sizeof(char16_t));
  return true;
}

bool EncodeAnsiStrict(std::u16string_view text, std::string& bytes) {
  thread_local const Converter cd(kAnsiCodePage, "UTF-16LE");
  bytes.clear();
  if (!cd.ok()) {
    if (!IsAscii(text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
  }
  // At most two bytes a unit (a pair of surrogates has no character).
  bytes.resize(text.size() * 2);
  const ptrdiff_t n = cd.Run(reinterpret_cast<const char*>(text.data()),
                             text.size() * sizeof(char16_t), bytes.data(), bytes.size());
  if (n < 0) return false;
  bytes.resize(static_cast<size_t>(n));
  return true;
}

}  // namespace platform
