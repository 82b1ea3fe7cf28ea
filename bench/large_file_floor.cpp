// The least any reader of an exchange file has to do, kept deliberately
// plain, as the floors the tool's times are set against: `read` reads the
// whole file, decodes it into one UTF-16 text (CP932, or UTF-8 after its
// mark), splits that into lines and counts them. `parse` also cuts every
// line into tokens at spaces and tabs and reads every token that starts like
// a number (a digit, a sign or a full stop) with std::from_chars: the least
// a reader that must know every entity's numbers does. `rewrite` and
// `parse-rewrite` add to `read` and `parse` encoding the whole text back in
// the same encoding and replacing the file through a temporary file in the
// same folder, flushed to disk before the rename (fsync and rename; on
// Windows FlushFileBuffers and MoveFileExW). `digest`, which is not timed,
// reads as `read` does and adds a hash of the text, so that files in both
// encodings can be shown to hold the same text. Builds for Linux and, with
// mingw-w64 (linked statically), for Windows, where the CP932 table comes
// from the system's code page 932 instead of iconv.
//
// Usage: large_file_floor read|parse|rewrite|parse-rewrite|digest FILE
// Prints the number of lines and of UTF-16 units in them (and for the
// parsing floors of tokens and numbers).
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

#ifdef _WIN32

// One lead/trail pair as one UTF-16 unit, by the system's code page 932.
class PairDecoder {
 public:
  bool Decode(unsigned lead, unsigned trail, char16_t& u) const {
    const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    wchar_t out[2];
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, 2, out, 2) != 1) return false;
    u = static_cast<char16_t>(out[0]);
    return true;
  }
};

#else

// One lead/trail pair as one UTF-16 unit, by iconv's CP932.
class PairDecoder {
 public:
  PairDecoder() : cd_(iconv_open("UTF-16LE", "CP932")) {}
  ~PairDecoder() { iconv_close(cd_); }
  bool Decode(unsigned lead, unsigned trail, char16_t& u) const {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[8];
    char* src = in;
    char* dst = out;
    size_t left = 2, room = sizeof out;
    if (iconv(cd_, &src, &left, &dst, &room) == static_cast<size_t>(-1) ||
        dst - out != 2) {
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      return false;
    }
    u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                              static_cast<unsigned char>(out[1]) << 8);
    return true;
  }

 private:
  iconv_t cd_;
};

#endif

// CP932 both ways: single bytes by rule, lead/trail pairs by a table filled
// at start-up, one pair at a time.
class Cp932 {
 public:
  Cp932() : decode_(65536, kReplacement), encode_(65536, 0) {
    const PairDecoder pairs;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLead(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
        AddPair(pairs, lead, trail);
    }
    for (unsigned b = 0xA1; b <= 0xDF; ++b)
      encode_[Single(static_cast<unsigned char>(b))] = b;
  }

  static char16_t Single(unsigned char b) {
    if (b < 0x80) return b;
    return b >= 0xA1 && b <= 0xDF ? static_cast<char16_t>(0xFF61 + (b - 0xA1))
                                  : kReplacement;
  }
  char16_t Pair(unsigned char lead, unsigned char trail) const {
    return decode_[static_cast<size_t>(lead) << 8 | trail];
  }
  // The bytes of u: lead << 8 | trail, a single byte, or 0 when CP932 lacks it.
  uint16_t Bytes(char16_t u) const { return u < 0x80 ? u : encode_[u]; }

 private:
  // Where two pairs give one character, the first in byte order is written.
  void AddPair(const PairDecoder& pairs, unsigned lead, unsigned trail) {
    char16_t u = 0;
    if (!pairs.Decode(lead, trail, u)) return;
    decode_[lead << 8 | trail] = u;
    if (encode_[u] == 0) encode_[u] = static_cast<uint16_t>(lead << 8 | trail);
  }

  std::vector<char16_t> decode_;
  std::vector<uint16_t> encode_;
};

#ifdef _WIN32

std::wstring Wide(const char* name) {
  std::wstring wide(MAX_PATH, L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, name, -1, wide.data(), MAX_PATH);
  wide.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
  return wide;
}

bool ReadAll(const char* name, std::string& bytes) {
  const HANDLE h = CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(h, &size) != 0;
  bytes.resize(ok ? static_cast<size_t>(size.QuadPart) : 0);
  size_t done = 0;
  while (ok && done < bytes.size()) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    ok = ReadFile(h, bytes.data() + done, want, &n, nullptr) && n > 0;
    done += n;
  }
  CloseHandle(h);
  return ok;
}

bool WriteReplacing(const std::string& target, std::string_view bytes) {
  const std::wstring wide = Wide(target.c_str());
  const std::wstring temp = wide + L".tmp" + std::to_wstring(GetCurrentProcessId());
  const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    ok = WriteFile(h, bytes.data() + done, want, &n, nullptr) && n > 0;
    done += n;
  }
  ok = ok && FlushFileBuffers(h);
  ok = CloseHandle(h) && ok;
  ok = ok && MoveFileExW(temp.c_str(), wide.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

#else

bool ReadAll(const char* name, std::string& bytes) {
  const int fd = ::open(name, O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  bytes.resize(ok ? static_cast<size_t>(st.st_size) : 0);
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ::close(fd);
  return ok;
}

bool WriteReplacing(const std::string& target, std::string_view bytes) {
  const std::string temp = target + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

#endif

std::u16string DecodeCp932(std::string_view bytes, const Cp932& table) {
  std::u16string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    char16_t u = Cp932::Single(b);
    if (IsLead(b) && i + 1 < bytes.size()) {
      u = table.Pair(b, static_cast<unsigned char>(bytes[i + 1]));
      if (u != kReplacement) ++i;  // else only the lead byte is replaced
    }
    text += u;
  }
  return text;
}

// Length of the UTF-8 sequence that b starts, 0 for a byte that starts none.
// Overlong forms and encoded surrogates are not looked for.
int SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  return b >= 0xF0 && b <= 0xF4 ? 4 : 0;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int n = SequenceLength(b);
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    int k = 1;
    for (; k < n && i + k < bytes.size() && (bytes[i + k] & 0xC0) == 0x80;
         ++k) {
      c = c << 6 | (bytes[i + k] & 0x3F);
    }
    if (n == 0 || k < n) {
      text += kReplacement;
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      c = 0xDC00 + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
    i += static_cast<size_t>(n);
  }
  return text;
}

std::string EncodeCp932(std::u16string_view text, const Cp932& table) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char16_t u : text) {
    const uint16_t b = table.Bytes(u);
    if (b > 0xFF) bytes += static_cast<char>(b >> 8);
    bytes += b == 0 && u != 0 ? '?' : static_cast<char>(b & 0xFF);
  }
  return bytes;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string bytes(kUtf8Mark);
  bytes.reserve(text.size() + kUtf8Mark.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += {static_cast<char>(0xC0 | c >> 6),
                static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      bytes += {static_cast<char>(0xE0 | c >> 12),
                static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      bytes += {static_cast<char>(0xF0 | c >> 18),
                static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return bytes;
}

// What the parsing floor found: tokens, numbers and their sum (so that no
// conversion can be left out).
struct Parsed {
  int64_t tokens = 0, numbers = 0;
  double sum = 0;
};

// Cuts line into tokens at spaces and tabs and reads each token that starts
// like a number with std::from_chars (a plus sign skipped, as it takes none).
void ParseLine(std::u16string_view line, Parsed& parsed) {
  size_t i = 0;
  for (;;) {
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
    if (i == line.size()) return;
    const size_t start = i;
    while (i < line.size() && line[i] != u' ' && line[i] != u'\t') ++i;
    ++parsed.tokens;
    std::u16string_view token = line.substr(start, i - start);
    const char16_t first = token[0];
    if (!((first >= u'0' && first <= u'9') || first == u'-' || first == u'+' || first == u'.'))
      continue;
    if (first == u'+') token.remove_prefix(1);
    char ascii[64];
    const size_t n = std::min(token.size(), sizeof ascii);
    for (size_t k = 0; k < n; ++k) ascii[k] = static_cast<char>(token[k]);
    double value = 0;
    if (std::from_chars(ascii, ascii + n, value).ec == std::errc{}) {
      ++parsed.numbers;
      parsed.sum += value;
    }
  }
}

// CR LF, a lone CR and a lone LF each end a line; a break at the very end
// adds no empty line. Counts the lines and the units in them, and parses
// each line when parsed is given.
void CountLines(std::u16string_view text, int64_t& lines, int64_t& units, Parsed* parsed) {
  const auto take = [&](std::u16string_view line) {
    ++lines;
    units += static_cast<int64_t>(line.size());
    if (parsed) ParseLine(line, *parsed);
  };
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    take(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) take(text.substr(start));
}

// FNV-1a over the UTF-16 units.
uint64_t Digest(std::u16string_view text) {
  uint64_t h = 14695981039346656037u;
  for (const char16_t u : text) h = (h ^ u) * 1099511628211u;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view action = argc == 3 ? argv[1] : "";
  const bool parse = action == "parse" || action == "parse-rewrite";
  const bool rewrite = action == "rewrite" || action == "parse-rewrite";
  if (!parse && !rewrite && action != "read" && action != "digest") {
    std::fprintf(stderr, "usage: %s read|parse|rewrite|parse-rewrite|digest FILE\n", argv[0]);
    return 2;
  }
  const Cp932 table;
  bool utf8 = false;
  std::u16string text;
  {
    std::string bytes;
    if (!ReadAll(argv[2], bytes)) {
      std::perror(argv[2]);
      return 1;
    }
    utf8 = std::string_view(bytes).starts_with(kUtf8Mark);
    text = utf8 ? DecodeUtf8(std::string_view(bytes).substr(kUtf8Mark.size()))
                : DecodeCp932(bytes, table);
  }
  int64_t lines = 0, units = 0;
  Parsed parsed;
  CountLines(text, lines, units, parse ? &parsed : nullptr);
  std::printf("%lld lines, %lld units", static_cast<long long>(lines),
              static_cast<long long>(units));
  if (parse)
    std::printf(", %lld tokens, %lld numbers (sum %g)", static_cast<long long>(parsed.tokens),
                static_cast<long long>(parsed.numbers), parsed.sum);
  if (action == "digest")
    std::printf(", digest %016llx",
                static_cast<unsigned long long>(Digest(text)));
  std::printf("\n");
  if (!rewrite) return 0;
  return WriteReplacing(argv[2],
                        utf8 ? EncodeUtf8(text) : EncodeCp932(text, table))
             ? 0
             : 1;
}
