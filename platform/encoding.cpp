// Portable UTF-8 / UTF-16 conversions and decoding by byte-order mark.
#include "platform/Encoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/text_units.h"

namespace platform {
namespace {

void AppendCodePoint(std::u16string& out, uint32_t cp) {
  if (cp < kFirstPairedCodePoint) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    out.push_back(HighSurrogateOf(cp));
    out.push_back(LowSurrogateOf(cp));
  }
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is invalid.
size_t Utf8SequenceAt(std::string_view s, size_t i, uint32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  uint32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || IsSurrogate(cp)) return 0;
  return len;
}

// One UTF-16 unit, or a surrogate pair, as UTF-8's byte sequence of its code
// point; a lone surrogate as the three bytes its value would take.
void AppendUnitsAsBytes(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The inverse of AppendUnitsAsBytes. Its input comes from it, split only at
// ASCII bytes; a malformed sequence still gives U+FFFD per byte.
void AppendUtf16FormAsUtf16(std::string_view bytes, std::u16string& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b0 = static_cast<uint8_t>(bytes[i]);
    size_t len = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    uint32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    if (len == 0 || i + len > bytes.size()) len = 0;
    for (size_t k = 1; k < len; ++k) {
      const auto b = static_cast<uint8_t>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) len = 0;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (len == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    AppendCodePoint(out, cp);
    i += len;
  }
}

std::u16string Utf16ToUtf16(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2 + 1);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<uint8_t>(bytes[i]);
    const auto b1 = static_cast<uint8_t>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(big_endian ? (b0 << 8) | b1
                                                   : (b1 << 8) | b0));
  }
  if (i < bytes.size()) out.push_back(kReplacement);  // odd trailing byte
  return out;
}

}  // namespace

void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    // A run of ASCII, most of a file, goes over in one step.
    const auto ascii = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    out.append(bytes.begin() + static_cast<std::ptrdiff_t>(i), ascii);
    i = static_cast<size_t>(ascii - bytes.begin());
    if (i == bytes.size()) break;
    uint32_t cp = 0;
    const size_t len = Utf8SequenceAt(bytes, i, cp);
    if (len == 0) {
      out.push_back(kReplacement);
      ++i;
    } else {
      AppendCodePoint(out, cp);
      i += len;
    }
  }
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  AppendUtf8AsUtf16(bytes, out);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  AppendUtf8(text, out);
  return out;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
  // Runs of ASCII, most of what the tool writes, go over in one step.
  size_t ascii = 0;
  while (ascii < text.size() && text[ascii] < 0x80) ++ascii;
  const size_t at = out.size();
  out.resize(at + ascii);
  std::copy(text.begin(), text.begin() + ascii, out.begin() + at);
  for (size_t i = ascii; i < text.size();) {
    size_t count = 0;
    uint32_t cp = CodePointAt(text, i, count);
    if (IsSurrogate(cp)) cp = kReplacement;  // lone surrogate
    AppendUnitsAsBytes(cp, out);
    i += count;
  }
}

std::u16string Utf16LeToUtf16(std::string_view bytes) {
  return Utf16ToUtf16(bytes, false);
}

std::u16string Utf16BeToUtf16(std::string_view bytes) {
  return Utf16ToUtf16(bytes, true);
}

void AppendDecoded(ByteForm form, std::string_view bytes, std::u16string& out) {
  switch (form) {
    case ByteForm::kUtf8: AppendUtf8AsUtf16(bytes, out); break;
    case ByteForm::kUtf16: AppendUtf16FormAsUtf16(bytes, out); break;
    default: AppendAnsiAsUtf16(bytes, out); break;
  }
}

void AppendUtf16Form(std::u16string_view text, std::string& out) {
  size_t i = 0;
  while (i < text.size()) {
    // ASCII, most of a file, goes over unit by unit without further tests.
    while (i < text.size() && text[i] < 0x80) out.push_back(static_cast<char>(text[i++]));
    if (i == text.size()) break;
    size_t count = 0;
    AppendUnitsAsBytes(CodePointAt(text, i, count), out);
    i += count;
  }
}

std::u16string DecodeByMark(std::string_view bytes, bool& utf8) {
  std::u16string text;
  PieceDecoder decoder([&](std::u16string_view piece) { text.append(piece); });
  decoder.Feed(bytes);
  decoder.Finish();
  utf8 = decoder.Utf8();
  return text;
}

ByteForm PieceLines::Form() const {
  if (kind_ == Kind::kUtf8) return ByteForm::kUtf8;
  return Wide() ? ByteForm::kUtf16 : ByteForm::kAnsi;
}

// The mark needs the file's first three bytes (fewer only at its end).
void PieceLines::TakeMark(bool at_end) {
  if (kind_ != Kind::kUnknown || (pending_.size() < 3 && !at_end)) return;
  const std::string_view head(pending_);
  size_t skip = 0;
  if (head.starts_with(kUtf8Mark)) {
    kind_ = Kind::kUtf8, skip = 3;
  } else if (head.substr(0, 2) == "\xFF\xFE") {
    kind_ = Kind::kUtf16Le, skip = 2;
  } else if (head.substr(0, 2) == "\xFE\xFF") {
    kind_ = Kind::kUtf16Be, skip = 2;
  } else {
    kind_ = Kind::kAnsi;
  }
  pending_.erase(0, skip);
}

// A line break never lies inside a character: in UTF-8 and the ANSI code
// pages CR and LF bytes are only ever themselves, and in UTF-16 a unit is
// taken at an even offset (of the file after its mark: pending bytes always
// start at one).
size_t PieceLines::LastLineEnd(std::string_view bytes) const {
  if (Wide()) {
    const size_t low = kind_ == Kind::kUtf16Le ? 0 : 1;
    for (size_t i = bytes.size() & ~size_t{1}; i >= 2; i -= 2) {
      const char lo = bytes[i - 2 + low], hi = bytes[i - 1 - low];
      if (hi == '\0' && (lo == '\n' || lo == '\r')) return i;
    }
    return 0;
  }
  const size_t lf = bytes.rfind('\n');
  if (lf != std::string_view::npos) return lf + 1;
  const size_t cr = bytes.rfind('\r');
  return cr == std::string_view::npos ? 0 : cr + 1;
}

void PieceLines::Pass(std::string_view bytes) {
  if (bytes.empty()) return;
  if (!Wide()) {
    sink_(bytes);
    return;
  }
  const std::u16string units = kind_ == Kind::kUtf16Le ? Utf16LeToUtf16(bytes) : Utf16BeToUtf16(bytes);
  converted_.clear();
  AppendUtf16Form(units, converted_);
  sink_(converted_);
}

void PieceLines::Feed(std::string_view bytes) {
  if (kind_ == Kind::kUnknown || Wide()) {
    // Until the mark is known, and for UTF-16, whose units may be cut in
    // two, the bytes wait in pending_.
    pending_.append(bytes);
    TakeMark(false);
    if (kind_ == Kind::kUnknown) return;
    const size_t end = LastLineEnd(pending_);
    Pass(std::string_view(pending_).substr(0, end));
    pending_.erase(0, end);
    return;
  }
  // An 8-bit file: whole lines are passed on from the piece itself; only
  // the part of a line that runs on into the next piece is copied.
  if (!pending_.empty()) {
    const size_t first = bytes.find_first_of("\r\n");
    if (first == std::string_view::npos) {
      pending_.append(bytes);
      return;
    }
    pending_.append(bytes.substr(0, first + 1));
    Pass(pending_);
    pending_.clear();
    bytes.remove_prefix(first + 1);
  }
  const size_t end = LastLineEnd(bytes);
  Pass(bytes.substr(0, end));
  pending_.assign(bytes.substr(end));
}

void PieceLines::Finish() {
  TakeMark(true);
  Pass(pending_);
  pending_.clear();
}

PieceDecoder::PieceDecoder(Sink sink)
    : sink_(std::move(sink)), lines_([this](std::string_view bytes) {
        text_.clear();
        AppendDecoded(lines_.Form(), bytes, text_);
        sink_(text_);
      }) {}

}  // namespace platform
