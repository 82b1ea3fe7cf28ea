// Forgiving conversions of the ANSI code page on top of the strict platform
// primitives. Decoding replaces each byte that does not begin a character
// with U+FFFD and goes on with the next byte, so an ASCII byte after a bad
// lead byte survives. Encoding replaces each code point without a character
// of its own (a valid surrogate pair counts as one, a lone surrogate too)
// with one '?'; a character is taken only when it decodes back to itself.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/AnsiCodePage.h"
#include "platform/Encoding.h"
#include "platform/text_units.h"

namespace platform {
namespace {

// Longest character of any ANSI code page (UTF-8 as the system code page).
constexpr size_t kMaxCharBytes = 4;

// A table of zeros that costs no memory until a part of it is used: fresh
// pages from calloc are zero without being written (std::vector would
// write them all, which a small run would feel).
class ZeroedTable {
 public:
  explicit ZeroedTable(size_t n) : slots_(static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t)))) {
    if (!slots_) throw std::bad_alloc();
  }
  uint32_t& operator[](size_t i) { return slots_.get()[i]; }

 private:
  struct Free {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint32_t[], Free> slots_;
};

bool IsOneCodePoint(std::u16string_view text) {
  if (text.empty()) return false;
  size_t units = 0;
  CodePointAt(text, 0, units);
  return units == text.size();
}

// The length of the character at line[i] and its text in part: the shortest
// run of bytes that decodes strictly to one code point (multibyte code
// pages are prefix-free, so that is the character); 0 when none does.
size_t CharacterAt(std::string_view line, size_t i, std::u16string& part) {
  for (size_t k = 1; k <= kMaxCharBytes && i + k <= line.size(); ++k) {
    if (DecodeAnsiStrict(line.substr(i, k), part) && IsOneCodePoint(part)) return k;
  }
  return 0;
}

// The units of the characters of one and two bytes, learnt one by one from
// the strict conversion and kept for the thread, so that the many short
// texts of a large file decode by table. Code pages that can be the ANSI
// one are stateless, so a character decodes alike wherever it stands: a
// text decodes as its characters one by one, each bad byte replaced.
class ShortCharacters {
 public:
  // Appends the text of bytes to out.
  void Append(std::string_view bytes, std::u16string& out) {
    size_t i = 0;
    while (i < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte < 0x80) {
        out.push_back(byte);
        ++i;
        continue;
      }
      uint32_t known = Known(bytes.substr(i, 1), single_[byte]);
      if (!(known & kOne) && i + 1 < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[i + 1]);
        known = Known(bytes.substr(i, 2), pairs_[byte << 8 | next]);
      }
      if (known & kOne) {
        out.push_back(static_cast<char16_t>(known));
        i += (known & kTwoBytes) ? 2 : 1;
        continue;
      }
      // Longer characters (UTF-8 as the system's code page) and bad bytes.
      std::u16string part;
      const size_t length = CharacterAt(bytes, i, part);
      if (length == 0) {
        out.push_back(kReplacement);
        ++i;
      } else {
        out += part;
        i += length;
      }
    }
  }

 private:
  static constexpr uint32_t kLearnt = 1u << 31;
  static constexpr uint32_t kOne = 1u << 30;       // one unit, in the low bits
  static constexpr uint32_t kTwoBytes = 1u << 29;  // that many bytes

  // What bytes (one or two of them) decode to, learnt on first use.
  static uint32_t Known(std::string_view bytes, uint32_t& slot) {
    if (slot & kLearnt) return slot;
    std::u16string part;
    slot = kLearnt;
    if (DecodeAnsiStrict(bytes, part) && part.size() == 1) {
      slot |= kOne | part[0] | (bytes.size() == 2 ? kTwoBytes : 0);
    }
    return slot;
  }

  ZeroedTable single_{0x100};
  ZeroedTable pairs_{0x10000};
};

// True when text encodes to bytes that decode back to exactly text.
bool EncodeExactly(std::u16string_view text, std::string& bytes) {
  std::u16string back;
  return EncodeAnsiStrict(text, bytes) && DecodeAnsiStrict(bytes, back) &&
         back == text;
}

// The bytes of each code point below U+10000 in the code page, learnt one
// by one from the strict conversion and kept for the thread: a large output
// converts by table after its first few characters, with no conversion call
// per piece. Code pages that can be the ANSI one are stateless, so each
// code point has its bytes whatever stands around it.
class BmpEncodings {
 public:
  // Appends the bytes of u (neither ASCII nor a surrogate), or '?' when the
  // code page has no character of its own for it.
  void Append(char16_t u, std::string& out) {
    uint32_t& known = table_[u];
    if (known == 0) known = Learn(u);
    const uint32_t length = known >> 24;
    if (length > 3) {  // not kept: longer than three bytes
      AppendCodePoint(std::u16string_view(&u, 1), out);
      return;
    }
    for (uint32_t k = 0; k < length; ++k) out.push_back(static_cast<char>(known >> (8 * k)));
  }

  // Appends the bytes of one code point given as its units, learning
  // nothing; '?' when it has none.
  static void AppendCodePoint(std::u16string_view cp, std::string& out) {
    std::string bytes;
    if (EncodeExactly(cp, bytes)) {
      out += bytes;
    } else {
      out.push_back('?');
    }
  }

 private:
  // The length in the top byte, the bytes from the lowest one up.
  static uint32_t Learn(char16_t u) {
    std::string bytes;
    if (!EncodeExactly(std::u16string_view(&u, 1), bytes)) bytes = "?";
    if (bytes.size() > 3) return 4u << 24;
    uint32_t known = static_cast<uint32_t>(bytes.size()) << 24;
    for (size_t k = 0; k < bytes.size(); ++k) {
      known |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    }
    return known;
  }

  ZeroedTable table_{0x10000};
};

// Appends text to out: ASCII as it is, each other code point (a valid
// surrogate pair counts as one, a lone surrogate too) as its bytes or one
// '?'.
void EncodeText(std::u16string_view text, std::string& out) {
  thread_local std::unique_ptr<BmpEncodings> table;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    while (i < text.size() && text[i] < 0x80) ++i;
    out.append(text.begin() + static_cast<std::ptrdiff_t>(start),
               text.begin() + static_cast<std::ptrdiff_t>(i));
    if (i == text.size()) return;
    size_t units = 0;
    const uint32_t cp = CodePointAt(text, i, units);
    if (units == 2) {
      BmpEncodings::AppendCodePoint(text.substr(i, 2), out);
    } else if (IsSurrogate(cp)) {
      out.push_back('?');
    } else {
      if (!table) table = std::make_unique<BmpEncodings>();
      table->Append(text[i], out);
    }
    i += units;
  }
}

}  // namespace

// Text of ASCII alone (the most of a file: numbers) needs no converter and
// loads none.
std::u16string AnsiToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  AppendAnsiAsUtf16(bytes, out);
  return out;
}

void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out) {
  if (IsAscii(bytes)) {
    out.append(bytes.begin(), bytes.end());
    return;
  }
  thread_local std::unique_ptr<ShortCharacters> table;
  if (!table) table = std::make_unique<ShortCharacters>();
  table->Append(bytes, out);
}

void AppendUtf8AsAnsi(std::string_view bytes, std::string& out) {
  thread_local std::u16string units;
  size_t i = 0;
  while (i < bytes.size()) {
    // ASCII as it is; each run of other bytes decoded and encoded, which
    // gives the same as decoding the whole: no UTF-8 sequence, valid or
    // not, takes in an ASCII byte.
    const auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(i);
    const auto wide = std::find_if_not(first, bytes.end(), is_ascii);
    out.append(first, wide);
    if (wide == bytes.end()) break;
    const auto end = std::find_if(wide, bytes.end(), is_ascii);
    units.clear();
    AppendUtf8AsUtf16(std::string_view(&*wide, static_cast<size_t>(end - wide)), units);
    EncodeText(units, out);
    i = static_cast<size_t>(end - bytes.begin());
  }
}

std::string Utf16ToAnsi(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  EncodeText(text, out);
  return out;
}

}  // namespace platform
