// Reading back an exchange or settings file as lines for the tests.
#include "tests/support/output_lines.h"

#include "platform/Encoding.h"

ExchangeLines ReadExchangeLines(std::string_view bytes) {
  ExchangeLines out;
  bool utf8 = false;
  const std::string text = platform::Utf16ToUtf8(platform::DecodeByMark(bytes, utf8));
  out.utf8Mark = utf8;
  // Empty input leaves this true, with no lines.
  out.crlfEnded = true;
  size_t start = 0;
  while (start < text.size()) {
    const size_t lf = text.find('\n', start);
    const size_t end = lf == std::string::npos ? text.size() : lf;
    // For "a\r\n" end is 2 and the line kept is "a". A last line without LF counts as not ended by
    // CR LF, and a CR at its end stays in it.
    const bool crlf = lf != std::string::npos && end > start && text[end - 1] == '\r';
    out.crlfEnded = out.crlfEnded && crlf;
    out.lines.push_back(text.substr(start, crlf ? end - 1 - start : end - start));
    start = end + 1;
  }
  return out;
}
