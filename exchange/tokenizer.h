// Splits one exchange-file line into at most 400 tokens. Spaces and tabs
// separate tokens until the first double quote (dropped) or equals sign
// (kept), after which the rest of the line belongs to the current token.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class LineTokens {
 public:
  static constexpr int32_t kMaxTokens = 400;

  // Splits line and returns the token count n; 0 when the line is to be
  // ignored (empty, separators only, or a lone quote). A line ending in
  // separators has one more, empty token at its end. Units that would start
  // a token beyond kMaxTokens are ignored.
  // The tokens view line (or an internal buffer) until the next Split.
  int32_t Split(std::u16string_view line);

  int32_t size() const { return count_; }
  // REQUIRES: 0 <= k < size().
  std::u16string_view operator[](int32_t k) const { return slots_[k]; }

 private:
  // Ends splitting at a quote: the current token runs on after it.
  void JoinAcrossQuote(int32_t slot, std::u16string_view head,
                       std::u16string_view rest);

  std::array<std::u16string_view, kMaxTokens> slots_{};
  int32_t count_ = 0;
  // Holds a token that a quote interrupts (code"text); reused across lines.
  std::u16string joined_;
};
