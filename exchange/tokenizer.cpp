// The line tokenizer. Tokens are views into the line: every token is a
// contiguous run of it except one interrupted by a quote (cn"$font), which
// is joined in a buffer reused from line to line.
#include "exchange/tokenizer.h"

namespace {

enum ByteClass : uint8_t { kOther, kSeparator, kQuote, kEquals };

constexpr std::array<ByteClass, 256> kClasses = [] {
  std::array<ByteClass, 256> classes{};
  classes[' '] = classes['\t'] = kSeparator;
  classes['"'] = kQuote;
  classes['='] = kEquals;
  return classes;
}();

}  // namespace

int32_t LineTokens::Split(std::string_view line) {
  int32_t slot = 0;
  size_t start = 0;   // first byte of the current token
  bool open = false;  // the current token has bytes
  joined_slot_ = -1;
  const auto finish = [&]() {
    count_ = slot + 1;
    if (count_ == 1 && slots_[0].empty()) count_ = 0;
    return count_;
  };
  const std::string_view none;

  for (size_t pos = 0; pos < line.size(); ++pos) {
    switch (kClasses[static_cast<unsigned char>(line[pos])]) {
      case kOther:
        if (!open) {
          open = true;
          start = pos;
        }
        continue;
      case kQuote:
        JoinAcrossQuote(slot, open ? line.substr(start, pos - start) : none,
                        line.substr(pos + 1));
        return finish();
      case kEquals:
        slots_[slot] = line.substr(open ? start : pos);
        return finish();
      case kSeparator:
        if (!open) continue;
        slots_[slot] = line.substr(start, pos - start);
        open = false;
        // The next byte would start token 401: the rest is ignored.
        if (slot + 1 == kMaxTokens) return finish();
        ++slot;
        continue;
    }
  }
  slots_[slot] = open ? line.substr(start) : none;
  return finish();
}

void LineTokens::JoinAcrossQuote(int32_t slot, std::string_view head, std::string_view rest) {
  if (head.empty()) {
    slots_[slot] = rest;
    return;
  }
  joined_.assign(head);
  joined_.append(rest);
  joined_slot_ = slot;
  joined_head_ = head.size();
  slots_[slot] = joined_;
}

std::array<std::string_view, 2> LineTokens::Parts(int32_t k) const {
  const std::string_view token = slots_[k];
  if (k != joined_slot_) return {token, {}};
  return {token.substr(0, joined_head_), token.substr(joined_head_)};
}
