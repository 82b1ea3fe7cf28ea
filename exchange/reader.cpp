// Reading the exchange file: the whole file is decoded by its byte-order
// mark (UTF-8, UTF-16 LE/BE, else the ANSI code page), split into lines and
// each line applied through the rule table. Bad bytes never stop reading.
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/reader.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "util/MyFunc.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  std::string bytes;
  // Fails for a missing file, a folder or an unreadable one: defaults stay.
  if (!platform::ReadWholeFile(fn, bytes)) return false;
  bool utf8 = false;
  const std::u16string text = platform::DecodeByMark(bytes, utf8);
  bytes = std::string();  // the file may be large; only the text is kept
  MojiCode = utf8;
  ParseText(text);
  return true;
}

void TJGdata::ParseText(std::u16string_view text) {
  ExchangeReader reader(*this, pen_);
  // The first NUL ends the text.
  ForEachLine(text.substr(0, text.find(u'\0')),
              [&](std::u16string_view line) { reader.ParseLine(line); });
}
