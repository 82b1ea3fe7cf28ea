// The line tokenizer: separators, the quote and the equals sign that end the
// splitting, the empty token after trailing separators, ignored lines, bytes
// kept as they are, the two parts of a token joined across a quote, and the
// limit of 400 tokens.
#include "exchange/tokenizer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/exchange_fixtures.h"

namespace {

using Tokens = std::vector<std::string>;

Tokens Split(LineTokens& tokens, std::string_view line) {
  Tokens out;
  const int32_t n = tokens.Split(line);
  EXPECT_EQ(n, tokens.size());
  for (int32_t k = 0; k < n; ++k) out.emplace_back(tokens[k]);
  return out;
}

struct Case {
  const char* line;
  Tokens tokens;
};

TEST(Tokenizer, SplitsLinesAsTheHostWritesThem) {
  const Case cases[] = {
      {"ci 0 0 5", {"ci", "0", "0", "5"}},
      {"  ci\t0 \t 0  5", {"ci", "0", "0", "5"}},  // runs count once
      {"ci 0 0 5 ", {"ci", "0", "0", "5", ""}},    // trailing: empty token
      {"ci 0 0 5\t\t", {"ci", "0", "0", "5", ""}},
      {"", {}},
      {" \t  ", {}},
      {"\"", {}},
      {"\" ", {" "}},
      // The quote is dropped and ends the splitting; later quotes, equals
      // signs and separators stay in the token.
      {"ch 0 0 1 0 \"a  b \"c\" = d ", {"ch", "0", "0", "1", "0",
                                        "a  b \"c\" = d "}},
      // A quote right after a token continues that token.
      {"cn\"$ＭＳ 明朝", {"cn$ＭＳ 明朝"}},
      {"ab\"", {"ab"}},
      // The equals sign is kept and ends the splitting.
      {"file=C:\\jw w\\a.jww", {"file=C:\\jw w\\a.jww"}},
      {"x =a \"b", {"x", "=a \"b"}},
      // Half-width katakana, control characters, characters beyond U+FFFF
      // and the ideographic space are ordinary bytes.
      {"ｱｲ ｳ", {"ｱｲ", "ｳ"}},
      {"a\x01" "b 𠮷\xE3\x80\x80x", {"a\x01" "b", "𠮷\xE3\x80\x80x"}},
      // CP932: letters as trail bytes stay in their token.
      {"\x83\x65 \x83\x4C\t1", {"\x83\x65", "\x83\x4C", "1"}},
  };
  LineTokens tokens;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Split(tokens, c.line), c.tokens);
  }
}

TEST(Tokenizer, JoinedTokenDoesNotOutliveItsLine) {
  LineTokens tokens;
  EXPECT_EQ(Split(tokens, "cn\"$first font"), Tokens{"cn$first font"});
  EXPECT_EQ(Split(tokens, "cn\"$2"), Tokens{"cn$2"});
  EXPECT_EQ(Split(tokens, "a b"), (Tokens{"a", "b"}));
}

// A character never spans the quote, so a token joined across it decodes in
// two parts; every other token is one part.
TEST(Tokenizer, TokenJoinedAcrossAQuoteKeepsItsTwoParts) {
  using Parts = std::array<std::string_view, 2>;
  LineTokens tokens;
  ASSERT_EQ(tokens.Split("ch 0 ab\x83\"\x66 g"), 3);
  EXPECT_EQ(tokens.Parts(2), (Parts{"ab\x83", "\x66 g"}));
  EXPECT_EQ(tokens.Parts(1), (Parts{"0", ""}));
  ASSERT_EQ(tokens.Split("ch 0 \"\x66 g"), 3);  // a quote after a separator
  EXPECT_EQ(tokens.Parts(2), (Parts{"\x66 g", ""}));
  ASSERT_EQ(tokens.Split("ab\"c d"), 1);
  EXPECT_EQ(tokens.Parts(0), (Parts{"ab", "c d"}));
  ASSERT_EQ(tokens.Split("ab c"), 2);
  EXPECT_EQ(tokens.Parts(0), (Parts{"ab", ""}));
}

std::string Numbered(int count, const char* tail) {
  std::string line;
  for (int k = 0; k < count; ++k) line += std::to_string(k) + " ";
  line.pop_back();
  return line + tail;
}

TEST(Tokenizer, KeepsAtMost400Tokens) {
  struct Limit {
    int count;
    const char* tail;
    int32_t n;
    const char* last;
  };
  const Limit cases[] = {
      {399, " ", 400, ""},        // trailing separator: token 400 is empty
      {400, "", 400, "399"},
      {400, " ", 400, "399"},     // no empty token 401
      {10000, "", 400, "399"},
      {401, " \"tail", 400, "399"},
  };
  LineTokens tokens;
  for (const Limit& c : cases) {
    SCOPED_TRACE(c.count);
    const Tokens got = Split(tokens, Numbered(c.count, c.tail));
    ASSERT_EQ(static_cast<int32_t>(got.size()), c.n);
    EXPECT_EQ(got.back(), c.last);
  }
}

}  // namespace
