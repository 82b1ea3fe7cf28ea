// Splits one exchange-file line, as bytes, into at most 400 tokens. Spaces
// and tabs separate tokens until the first double quote (dropped) or equals
// sign (kept), after which the rest of the line belongs to the current
// token. The line is in an 8-bit form in which these four characters are
// always the single bytes of their ASCII values and never part of another
// character (UTF-8, CP932), so splitting the bytes splits the characters.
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
  // separators has one more, empty token at its end. Bytes that would start
  // a token beyond kMaxTokens are ignored.
  // The tokens view line (or an internal buffer) until the next Split.
  int32_t Split(std::string_view line);

  int32_t size() const { return count_; }
  // REQUIRES: 0 <= k < size().
  std::string_view operator[](int32_t k) const { return slots_[k]; }

  // A token that a quote interrupts (code"text) is the bytes before the
  // quote and those after it, joined. Decoding must take the two parts one
  // by one, as a character never spans the quote: Parts(k) gives them (the
  // second empty for every other token).
  // REQUIRES: 0 <= k < size().
  std::array<std::string_view, 2> Parts(int32_t k) const;

 private:
  // Ends splitting at a quote: the current token runs on after it.
  void JoinAcrossQuote(int32_t slot, std::string_view head, std::string_view rest);

  std::array<std::string_view, kMaxTokens> slots_{};
  int32_t count_ = 0;
  // Holds a token that a quote interrupts; reused across lines.
  std::string joined_;
  int32_t joined_slot_ = -1;
  size_t joined_head_ = 0;  // bytes of joined_ before the quote
};
