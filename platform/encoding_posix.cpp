// The ANSI code page off Windows: CP932 through glibc iconv, strictly; the
// replacements are made in ansi.cpp. Where iconv lacks CP932 only ASCII
// converts.
#include <iconv.h>

#include <cerrno>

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

  // Converts all of in; false at the first sequence that does not convert.
  bool Run(const char* in, size_t in_len, std::string& out) const {
    out.clear();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    size_t left = in_len;
    char buffer[4096];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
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

bool DecodeAnsiStrict(std::string_view bytes, std::u16string& text) {
  thread_local const Converter cd("UTF-16LE", kAnsiCodePage);
  text.clear();
  if (!cd.ok()) {
    if (!IsAscii(bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
  }
  std::string raw;
  if (!cd.Run(bytes.data(), bytes.size(), raw)) return false;
  text.resize(raw.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                    static_cast<unsigned char>(raw[2 * i + 1]) << 8);
  }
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
  std::string raw(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    raw[2 * i] = static_cast<char>(text[i] & 0xFF);
    raw[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return cd.Run(raw.data(), raw.size(), bytes);
}

}  // namespace platform
