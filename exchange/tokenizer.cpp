// The line tokenizer. Tokens are views into the line: every token is a
// contiguous run of it except one interrupted by a quote (cn"$font), which
// is joined in a buffer reused from line to line.
#include "exchange/tokenizer.h"

int32_t LineTokens::Split(std::u16string_view line) {
  int32_t slot = 0;
  size_t start = 0;   // first unit of the current token
  bool open = false;  // the current token has units
  const auto finish = [&]() {
    count_ = slot + 1;
    if (count_ == 1 && slots_[0].empty()) count_ = 0;
    return count_;
  };
  const std::u16string_view none;

  for (size_t pos = 0; pos < line.size(); ++pos) {
    const char16_t c = line[pos];
    if (c == u'"') {
      JoinAcrossQuote(slot, open ? line.substr(start, pos - start) : none,
                      line.substr(pos + 1));
      return finish();
    }
    if (c == u'=') {
      slots_[slot] = line.substr(open ? start : pos);
      return finish();
    }
    if (c == u' ' || c == u'\t') {
      if (!open) continue;
      slots_[slot] = line.substr(start, pos - start);
      open = false;
      // The next unit would start token 401: the rest is ignored.
      if (slot + 1 == kMaxTokens) return finish();
      ++slot;
      continue;
    }
    if (!open) {
      open = true;
      start = pos;
    }
  }
  slots_[slot] = open ? line.substr(start) : none;
  return finish();
}

void LineTokens::JoinAcrossQuote(int32_t slot, std::u16string_view head,
                                 std::u16string_view rest) {
  if (head.empty()) {
    slots_[slot] = rest;
    return;
  }
  joined_.assign(head);
  joined_.append(rest);
  slots_[slot] = joined_;
}
