// Reading the exchange file: the encoding is recognised by its byte-order
// mark (UTF-8, UTF-16 LE/BE, else the ANSI code page), the file split into
// lines and each line applied through the rule table. Lines are split and
// numbers read in the file's bytes; only texts and names are decoded. Bad
// bytes never stop reading. A file is read piece by piece, so that its
// bytes are never held whole.
#include <array>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/append_entity.h"
#include "exchange/data_private.h"
#include "exchange/reader.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace {

// Applies the bytes of whole lines to the reader line by line until the
// first NUL, which ends the text (a NUL character is the NUL byte in every
// form the reader takes).
class LineSink {
 public:
  explicit LineSink(ExchangeReader& reader) : reader_(reader) {}
  bool Ended() const { return ended_; }
  void operator()(std::string_view bytes) {
    if (ended_) return;
    const size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
      bytes = bytes.substr(0, nul);
      ended_ = true;
    }
    ForEachLine(bytes, [&](std::string_view line) { reader_.ParseLine(line); });
  }

 private:
  ExchangeReader& reader_;
  bool ended_ = false;
};

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  const auto rgb = RGB;  // kept across a failed reading
  ExchangeReader reader(*this, private_->pen);
  LineSink sink(reader);
  platform::PieceLines lines([&](std::string_view bytes) {
    reader.UseForm(lines.Form());
    sink(bytes);
  });
  const uint64_t size = platform::FileSize(fn);
  uint64_t seen = 0;
  const bool read = platform::ReadFileInPieces(fn, [&](std::string_view piece) {
    if (sink.Ended()) return;
    const bool first = seen == 0;
    seen += piece.size();
    lines.Feed(piece);
    // The first piece tells how many entities of each kind the whole file
    // holds, roughly: room for them all, with a tenth more, spares copying
    // growing lists (and holding two copies) on a large file.
    if (first && seen < size) ReserveForMore(*this, 1.1 * static_cast<double>(size) / seen);
  });
  if (!read) {
    // A missing, folder or unreadable file leaves the defaults; one that
    // failed half-way too, not half a drawing.
    if (seen > 0) {
      DataInit();
      RGB = rgb;
    }
    return false;
  }
  lines.Finish();
  MojiCode = lines.Utf8();
  return true;
}

void TJGdata::ParseText(std::u16string_view text) {
  std::string bytes;
  platform::AppendUtf16Form(text, bytes);
  ExchangeReader reader(*this, private_->pen);
  reader.UseForm(platform::ByteForm::kUtf16);
  LineSink sink(reader);
  sink(bytes);
}
