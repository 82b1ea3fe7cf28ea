// Reading the exchange file: the file is decoded by its byte-order mark
// (UTF-8, UTF-16 LE/BE, else the ANSI code page), split into lines and each
// line applied through the rule table. Bad bytes never stop reading. A file
// is read and decoded piece by piece, so that neither its bytes nor its text
// are ever held whole.
#include <array>
#include <functional>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/append_entity.h"
#include "exchange/reader.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "util/MyFunc.h"

namespace {

// Applies decoded text to the reader line by line until the first NUL,
// which ends the text.
class TextSink {
 public:
  explicit TextSink(ExchangeReader& reader) : reader_(reader) {}
  bool Ended() const { return ended_; }
  void operator()(std::u16string_view text) {
    if (ended_) return;
    const size_t nul = text.find(u'\0');
    if (nul != std::u16string_view::npos) {
      text = text.substr(0, nul);
      ended_ = true;
    }
    ForEachLine(text, [&](std::u16string_view line) { reader_.ParseLine(line); });
  }

 private:
  ExchangeReader& reader_;
  bool ended_ = false;
};

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  const std::array<int32_t, 357> rgb = RGB;
  ExchangeReader reader(*this, pen_);
  TextSink sink(reader);
  platform::PieceDecoder decoder(std::ref(sink));
  const uint64_t size = platform::FileSize(fn);
  uint64_t seen = 0;
  const bool read = platform::ReadFileInPieces(fn, [&](std::string_view piece) {
    if (sink.Ended()) return;
    const bool first = seen == 0;
    seen += piece.size();
    decoder.Feed(piece);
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
  decoder.Finish();
  MojiCode = decoder.Utf8();
  return true;
}

void TJGdata::ParseText(std::u16string_view text) {
  ExchangeReader reader(*this, pen_);
  TextSink sink(reader);
  sink(text);
}
