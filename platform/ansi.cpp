// Forgiving conversions of the ANSI code page on top of the strict platform
// primitives. Decoding replaces each byte that does not begin a character
// with U+FFFD and goes on with the next byte, so an ASCII byte after a bad
// lead byte survives. Encoding replaces each code point without a character
// of its own (a valid surrogate pair counts as one, a lone surrogate too)
// with one '?'; a character is taken only when it decodes back to itself.
#include "platform/AnsiCodePage.h"
#include "platform/Encoding.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
// Longest character of any ANSI code page (UTF-8 as the system code page).
constexpr size_t kMaxCharBytes = 4;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Units of the code point at text[i]: 2 for a valid surrogate pair, else 1.
size_t CodePointUnits(std::u16string_view text, size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() &&
                 IsLowSurrogate(text[i + 1])
             ? 2
             : 1;
}

bool IsOneCodePoint(std::u16string_view text) {
  return !text.empty() && CodePointUnits(text, 0) == text.size();
}

// Calls piece() for consecutive parts of s, each ending just after a line
// feed (the last one wherever s ends), so that converting part by part
// gives the whole conversion. A line feed byte is never inside a multibyte
// character of an ANSI code page, so the parts split between characters,
// and a bad byte sends only its own part down the slow path.
template <class View, class Piece>
void ForEachLineFeedPiece(View s, Piece piece) {
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(static_cast<typename View::value_type>('\n'), start);
    end = end == View::npos ? s.size() : end + 1;
    piece(s.substr(start, end - start));
    start = end;
  }
}

void DecodeLine(std::string_view line, std::u16string& out) {
  std::u16string part;
  if (DecodeAnsiStrict(line, part)) {
    out += part;
    return;
  }
  size_t i = 0;
  while (i < line.size()) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
      continue;
    }
    // Multibyte encodings are prefix-free: the shortest length that decodes
    // to one code point is the character.
    size_t len = 0;
    for (size_t k = 1; k <= kMaxCharBytes && i + k <= line.size(); ++k) {
      if (DecodeAnsiStrict(line.substr(i, k), part) && IsOneCodePoint(part)) {
        len = k;
        break;
      }
    }
    if (len == 0) {
      out.push_back(kReplacement);
      ++i;
    } else {
      out += part;
      i += len;
    }
  }
}

// True when text encodes to bytes that decode back to exactly text.
bool EncodeExactly(std::u16string_view text, std::string& bytes) {
  std::u16string back;
  return EncodeAnsiStrict(text, bytes) && DecodeAnsiStrict(bytes, back) &&
         back == text;
}

void EncodeLine(std::u16string_view line, std::string& out) {
  std::string part;
  if (EncodeExactly(line, part)) {
    out += part;
    return;
  }
  size_t i = 0;
  while (i < line.size()) {
    const size_t units = CodePointUnits(line, i);
    const std::u16string_view cp = line.substr(i, units);
    if (cp[0] < 0x80) {
      out.push_back(static_cast<char>(cp[0]));
    } else if (units == 1 && (IsHighSurrogate(cp[0]) || IsLowSurrogate(cp[0]))) {
      out.push_back('?');
    } else if (EncodeExactly(cp, part)) {
      out += part;
    } else {
      out.push_back('?');
    }
    i += units;
  }
}

}  // namespace

// Both directions first try the whole input in one strict conversion, which
// succeeds for any input without a character to replace; only otherwise is
// it taken piece by piece, with the same result the pieces would give.
std::u16string AnsiToUtf16(std::string_view bytes) {
  std::u16string out;
  if (DecodeAnsiStrict(bytes, out)) return out;
  out.clear();
  out.reserve(bytes.size());
  ForEachLineFeedPiece(bytes, [&](std::string_view line) { DecodeLine(line, out); });
  return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
  std::string out;
  if (EncodeExactly(text, out)) return out;
  out.clear();
  out.reserve(text.size() * 2);
  ForEachLineFeedPiece(text, [&](std::u16string_view line) { EncodeLine(line, out); });
  return out;
}

}  // namespace platform
