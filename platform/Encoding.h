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

// The byte-order mark of a UTF-8 file.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::u16string Utf8ToUtf16(std::string_view bytes);
// Utf8ToUtf16 appended to out.
void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& out);
std::string Utf16ToUtf8(std::u16string_view text);
// Utf16ToUtf8 appended to out.
void AppendUtf8(std::u16string_view text, std::string& out);
std::u16string Utf16LeToUtf16(std::string_view bytes);
std::u16string Utf16BeToUtf16(std::string_view bytes);

std::u16string AnsiToUtf16(std::string_view bytes);
// AnsiToUtf16 appended to out.
void AppendAnsiAsUtf16(std::string_view bytes, std::u16string& out);
std::string Utf16ToAnsi(std::u16string_view text);
// Utf16ToAnsi(Utf8ToUtf16(bytes)) appended to out, without the whole UTF-16
// copy; ASCII alone is taken over as it is.
void AppendUtf8AsAnsi(std::string_view bytes, std::string& out);

// Decodes a whole file by its byte-order mark: UTF-8, UTF-16 LE or BE, or
// the ANSI code page without one. Sets utf8 when it was UTF-8 with mark.
std::u16string DecodeByMark(std::string_view bytes, bool& utf8);

// The 8-bit forms in which the exchange reader takes a file's text: the ANSI
// code page, UTF-8, and for a UTF-16 file its units converted one by one
// into UTF-8's byte sequences (a lone surrogate too, as three bytes, so that
// nothing is lost). In all three a byte below 0x40 (controls, space, quote,
// digits, signs, full stop, equals sign) is always the character of its
// value and never part of another one, and a byte at or above 0x80 is never
// part of a character below U+0080; so lines and tokens can be split and
// numbers read in the bytes before anything is decoded.
enum class ByteForm { kAnsi, kUtf8, kUtf16 };

// Appends the text of bytes, given in form, to out: exactly the text that
// decoding the whole file gives for these bytes when they start and end at
// character boundaries.
void AppendDecoded(ByteForm form, std::string_view bytes, std::u16string& out);

// UTF-16 text in the 8-bit form of a UTF-16 file (ByteForm::kUtf16),
// appended to out.
void AppendUtf16Form(std::u16string_view text, std::string& out);

// Splits a file given in pieces into runs of whole lines in its 8-bit form,
// by its byte-order mark (which is not passed on): Feed takes the file's
// bytes in any pieces and passes on the bytes of complete lines (up to the
// last line break seen), keeping the rest; Finish passes on what is left.
// A CR LF split between two pieces may pass on as CR and LF in two runs.
class PieceLines {
 public:
  using Sink = std::function<void(std::string_view bytes)>;
  explicit PieceLines(Sink sink) : sink_(std::move(sink)) {}

  void Feed(std::string_view bytes);
  void Finish();
  // True once the mark said UTF-8.
  bool Utf8() const { return kind_ == Kind::kUtf8; }
  // The form of the bytes passed on; the ANSI code page until the mark is
  // known.
  ByteForm Form() const;

 private:
  enum class Kind { kUnknown, kUtf8, kUtf16Le, kUtf16Be, kAnsi };
  bool Wide() const { return kind_ == Kind::kUtf16Le || kind_ == Kind::kUtf16Be; }
  void TakeMark(bool at_end);
  // Passes on bytes (in the file's encoding), converted for a UTF-16 file.
  void Pass(std::string_view bytes);
  // The end of the last complete line in bytes (0 when there is none).
  size_t LastLineEnd(std::string_view bytes) const;

  Sink sink_;
  Kind kind_ = Kind::kUnknown;
  std::string pending_;
  std::string converted_;  // a UTF-16 file's lines in their 8-bit form
};

// DecodeByMark piece by piece, for files too large to hold twice: the text
// of every run of lines that PieceLines passes on. The texts passed on,
// joined, are exactly DecodeByMark's.
class PieceDecoder {
 public:
  using Sink = std::function<void(std::u16string_view text)>;
  explicit PieceDecoder(Sink sink);

  void Feed(std::string_view bytes) { lines_.Feed(bytes); }
  void Finish() { lines_.Finish(); }
  // True once the mark said UTF-8.
  bool Utf8() const { return lines_.Utf8(); }

 private:
  Sink sink_;
  std::u16string text_;
  PieceLines lines_;
};

}  // namespace platform
