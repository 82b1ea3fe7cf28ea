// The output buffer: every line the tool hands back passes through SendMem,
// which stores it as exactly one line of the exchange file, and the store
// of those lines. Also the two lines that ignore the pen state, the comment
// and the drawing area.
#include <algorithm>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/line_fields.h"
#include "platform/Encoding.h"

std::u16string TOutputLines::operator[](size_t i) const {
  const std::string_view line = Bytes(i, i + 1);
  return platform::Utf8ToUtf16(line.substr(0, line.size() - 2));
}

void TOutputLines::Append(std::u16string_view text) {
  const size_t start = bytes_.size();
  platform::AppendUtf8(text, bytes_);
  for (size_t i = start; i < bytes_.size(); ++i) {
    char& c = bytes_[i];
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  bytes_ += "\r\n";
  ends_.push_back(bytes_.size());
}

void TOutputLines::Truncate(size_t n) {
  if (n >= ends_.size()) return;
  ends_.resize(n);
  bytes_.resize(n == 0 ? 0 : ends_.back());
}

void TOutputLines::Release() {
  std::string().swap(bytes_);
  std::vector<size_t>().swap(ends_);
}

std::string_view TOutputLines::Bytes(size_t first, size_t last) const {
  const size_t from = first == 0 ? 0 : ends_[first - 1];
  const size_t to = last == 0 ? 0 : ends_[last - 1];
  return std::string_view(bytes_).substr(from, to - from);
}

// Appends to the lines the count t_MemN names; s is copied before the store
// grows, so it may even be text the store gave out.
void TJGdata::SendMem(std::u16string_view s) {
  t_Mem.Truncate(static_cast<size_t>(std::max(t_MemN, 0)));
  t_Mem.Append(s);
  t_MemN = static_cast<int32_t>(t_Mem.size());
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  t_Mem.Release();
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
