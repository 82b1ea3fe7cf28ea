// The ANSI code page off Windows: CP932 through glibc iconv.
#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "platform/Encoding.h"

namespace platform {
namespace {

constexpr char kAnsiCodePage[] = "CP932";

// One iconv descriptor per direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Converts as much as possible; on an undecodable sequence calls on_bad with
// the output so far and skips `skip` input bytes.
template <class OnBad>
void Convert(iconv_t cd, const char* in, size_t in_len, std::string& out,
             size_t skip, OnBad on_bad) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  size_t left = in_len;
  char buffer[4096];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (truncated sequence at the end): replace and go on.
    const size_t n = left < skip ? left : skip;
    src += n;
    left -= n;
    on_bad(out);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view bytes) {
  static Converter cd("UTF-16LE", kAnsiCodePage);
  if (!cd.ok()) return Utf8ToUtf16(bytes);
  std::string raw;
  raw.reserve(bytes.size() * 2);
  Convert(cd.get(), bytes.data(), bytes.size(), raw, 1,
          [](std::string& out) { out.append("\xFD\xFF", 2); });
  std::u16string text(raw.size() / 2, u'\0');
  std::memcpy(text.data(), raw.data(), text.size() * 2);
  return text;
}

std::string Utf16ToAnsi(std::u16string_view text) {
  static Converter cd(kAnsiCodePage, "UTF-16LE");
  std::string raw(text.size() * 2, '\0');
  std::memcpy(raw.data(), text.data(), raw.size());
  if (!cd.ok()) return Utf16ToUtf8(text);
  std::string out;
  out.reserve(text.size() * 2);
  // A surrogate pair that cannot be converted is skipped whole by the caller
  // seeing two '?'; a single unit is two bytes.
  Convert(cd.get(), raw.data(), raw.size(), out, 2,
          [](std::string& o) { o.push_back('?'); });
  return out;
}

}  // namespace platform
