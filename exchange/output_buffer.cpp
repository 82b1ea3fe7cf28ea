// The output buffer: every line the tool hands back passes through SendMem,
// which stores it as exactly one line of the exchange file. Also the two
// lines that ignore the pen state, the comment and the drawing area.
#include <string>
#include <utility>

#include "exchange/JwwGaibu.h"
#include "exchange/line_fields.h"

namespace {

// The host splits its file at CR and LF and the reader stops at NUL, so one of
// these inside a text would end the line early and let the rest of the text be
// carried out as a command. Each becomes a space; the line stays one line.
void KeepOnOneLine(std::u16string& line) {
  for (char16_t& c : line) {
    if (c == u'\r' || c == u'\n' || c == u'\0') c = u' ';
  }
}

}  // namespace

// Copies s before the buffer grows, so s may even be one of its own lines.
void TJGdata::SendMem(std::u16string_view s) {
  std::u16string line(s);
  KeepOnOneLine(line);
  AppendGrowing(t_Mem, t_MemN) = std::move(line);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string line = u"h#";
  line.append(s);
  SendMem(line);
}

// An area with a non-finite corner is not written: the host must never read
// NaN or infinity.
void TJGdata::S_Area() {
  if (!exchange_line::AllFinite({AreaX1, AreaY1, AreaX2, AreaY2})) return;
  std::u16string& line = exchange_line::StartLine(u"hn");
  exchange_line::AppendReals(line, {AreaX1, AreaY1, AreaX2, AreaY2});
  SendMem(line);
}
