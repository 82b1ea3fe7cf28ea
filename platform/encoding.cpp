// Portable UTF-8 / UTF-16 conversions and decoding by byte-order mark.
#include "platform/Encoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, uint32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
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
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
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

std::u16string Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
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
  for (size_t i = ascii; i < text.size(); ++i) {
    uint32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;  // lone surrogate
    }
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
}

std::u16string Utf16LeToUtf16(std::string_view bytes) {
  return Utf16ToUtf16(bytes, false);
}

std::u16string Utf16BeToUtf16(std::string_view bytes) {
  return Utf16ToUtf16(bytes, true);
}

std::u16string DecodeByMark(std::string_view bytes, bool& utf8) {
  std::u16string text;
  PieceDecoder decoder([&](std::u16string_view piece) { text.append(piece); });
  decoder.Feed(bytes);
  decoder.Finish();
  utf8 = decoder.Utf8();
  return text;
}

// The mark needs the file's first three bytes (fewer only at its end).
void PieceDecoder::TakeMark(bool at_end) {
  if (kind_ != Kind::kUnknown || (pending_.size() < 3 && !at_end)) return;
  const std::string_view head(pending_);
  size_t skip = 0;
  if (head.substr(0, 3) == "\xEF\xBB\xBF") {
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
// taken at an even offset.
size_t PieceDecoder::LastLineEnd() const {
  if (kind_ == Kind::kUtf16Le || kind_ == Kind::kUtf16Be) {
    const size_t low = kind_ == Kind::kUtf16Le ? 0 : 1;
    for (size_t i = pending_.size() & ~size_t{1}; i >= 2; i -= 2) {
      const char lo = pending_[i - 2 + low], hi = pending_[i - 1 - low];
      if (hi == '\0' && (lo == '\n' || lo == '\r')) return i;
    }
    return 0;
  }
  const size_t lf = pending_.rfind('\n');
  if (lf != std::string::npos) return lf + 1;
  const size_t cr = pending_.rfind('\r');
  return cr == std::string::npos ? 0 : cr + 1;
}

void PieceDecoder::Pass(size_t end) {
  if (end == 0) return;
  const std::string_view bytes(pending_.data(), end);
  switch (kind_) {
    case Kind::kUtf8: sink_(Utf8ToUtf16(bytes)); break;
    case Kind::kUtf16Le: sink_(Utf16LeToUtf16(bytes)); break;
    case Kind::kUtf16Be: sink_(Utf16BeToUtf16(bytes)); break;
    default: sink_(AnsiToUtf16(bytes)); break;
  }
  pending_.erase(0, end);
}

void PieceDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  TakeMark(false);
  if (kind_ != Kind::kUnknown) Pass(LastLineEnd());
}

void PieceDecoder::Finish() {
  TakeMark(true);
  Pass(pending_.size());
}

}  // namespace platform
