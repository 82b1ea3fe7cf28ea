// Forgiving conversions of the ANSI code page on top of the strict platform
// primitives. Decoding replaces each byte that does not begin a character
// with U+FFFD and goes on with the next byte, so an ASCII byte after a bad
// lead byte survives. Encoding replaces each code point without a character
// of its own (a valid surrogate pair counts as one, a lone surrogate too)
// with one '?'; a character is taken only when it decodes back to itself.
#include <algorithm>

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

// Calls ascii(part) for the parts of s made of ASCII only and other(piece)
// for each line (with its line feed) that holds anything else, in order.
// ASCII is itself in every ANSI code page, so only those lines need the
// code page; a line feed byte is never inside a multibyte character of an
// ANSI code page, so a bad byte sends only its own line down the slow path.
template <class View, class Ascii, class Other>
void ForEachAsciiOrPiece(View s, Ascii ascii, Other other) {
  using Unit = typename View::value_type;
  const auto is_ascii = [](Unit c) { return static_cast<unsigned>(c) < 0x80; };
  size_t i = 0;
  while (i < s.size()) {
    const auto wide = std::find_if_not(s.begin() + i, s.end(), is_ascii);
    const size_t j = static_cast<size_t>(wide - s.begin());
    if (j == s.size()) {
      ascii(s.substr(i));
      return;
    }
    const size_t before = s.rfind(static_cast<Unit>('\n'), j);
    const size_t start = before == View::npos || before < i ? i : before + 1;
    const size_t after = s.find(static_cast<Unit>('\n'), j);
    const size_t end = after == View::npos ? s.size() : after + 1;
    if (start > i) ascii(s.substr(i, start - i));
    other(s.substr(start, end - start));
    i = end;
  }
}

template <class View>
bool IsAscii(View s) {
  return std::all_of(s.begin(), s.end(), [](auto c) { return static_cast<unsigned>(c) < 0x80; });
}

}  // namespace

// Text of ASCII alone (the most of a file: numbers) needs no converter and
// loads none. Any other text is first converted whole, strictly, which a
// file without a character to replace passes in one call; only otherwise is
// it taken line by line, with the same result.
std::u16string AnsiToUtf16(std::string_view bytes) {
  std::u16string out;
  if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  if (DecodeAnsiStrict(bytes, out)) return out;
  out.clear();
  out.reserve(bytes.size());
  ForEachAsciiOrPiece(
      bytes, [&](std::string_view part) { out.append(part.begin(), part.end()); },
      [&](std::string_view piece) { DecodeLine(piece, out); });
  return out;
}

void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out) {
  if (IsAscii(bytes)) {
    out.append(bytes.begin(), bytes.end());
    return;
  }
  thread_local std::u16string part;
  if (DecodeAnsiStrict(bytes, part)) {
    out += part;
  } else {
    out += AnsiToUtf16(bytes);
  }
}

std::string Utf8ToAnsi(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  return Utf16ToAnsi(Utf8ToUtf16(bytes));
}

std::string Utf16ToAnsi(std::u16string_view text) {
  std::string out;
  if (IsAscii(text)) return std::string(text.begin(), text.end());
  if (EncodeExactly(text, out)) return out;
  out.clear();
  out.reserve(text.size() + text.size() / 8);
  ForEachAsciiOrPiece(
      text, [&](std::u16string_view part) { out.append(part.begin(), part.end()); },
      [&](std::u16string_view piece) { EncodeLine(piece, out); });
  return out;
}

}  // namespace platform
