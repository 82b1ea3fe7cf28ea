// Text encodings of the exchange and settings files. UTF-8 and UTF-16 are
// converted here in portable code; the ANSI code page is the system's on
// Windows and CP932 (glibc iconv) elsewhere. Undecodable input is replaced
// (U+FFFD when decoding, '?' when encoding), never a reason to fail.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

std::u16string Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::u16string_view text);
// Utf16ToUtf8 appended to out.
void AppendUtf8(std::u16string_view text, std::string& out);
std::u16string Utf16LeToUtf16(std::string_view bytes);
std::u16string Utf16BeToUtf16(std::string_view bytes);

std::u16string AnsiToUtf16(std::string_view bytes);
std::string Utf16ToAnsi(std::u16string_view text);
// Utf16ToAnsi(Utf8ToUtf16(bytes)); ASCII alone is taken over as it is.
std::string Utf8ToAnsi(std::string_view bytes);

// Decodes a whole file by its byte-order mark: UTF-8, UTF-16 LE or BE, or
// the ANSI code page without one. Sets utf8 when it was UTF-8 with mark.
std::u16string DecodeByMark(std::string_view bytes, bool& utf8);

// DecodeByMark piece by piece, for files too large to hold twice: Feed takes
// the file's bytes in any pieces and passes on the text of every complete
// line (up to the last line break seen), keeping the rest; Finish passes on
// what is left. The texts passed on, joined, are exactly DecodeByMark's.
class PieceDecoder {
 public:
  using Sink = std::function<void(std::u16string_view text)>;
  explicit PieceDecoder(Sink sink) : sink_(std::move(sink)) {}

  void Feed(std::string_view bytes);
  void Finish();
  // True once the mark said UTF-8.
  bool Utf8() const { return kind_ == Kind::kUtf8; }

 private:
  enum class Kind { kUnknown, kUtf8, kUtf16Le, kUtf16Be, kAnsi };
  void TakeMark(bool at_end);
  // Decodes pending_[0, end) and passes the text on.
  void Pass(size_t end);
  // The end of the last complete line in pending_ (0 when there is none).
  size_t LastLineEnd() const;

  Sink sink_;
  Kind kind_ = Kind::kUnknown;
  std::string pending_;
};

}  // namespace platform
