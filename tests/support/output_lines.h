// Reading back an exchange file as lines, and comparing lines field by field
// where numeric fields may differ by rounding: two fields that both read as
// decimal numbers match within a tolerance, all other fields match exactly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

struct ExchangeLines {
  bool utf8Mark = false;           // began with EF BB BF
  bool crlfEnded = false;          // every line, the last included, ends CR LF
  std::vector<std::string> lines;  // decoded, as UTF-8
};

// Decodes bytes by their mark (ANSI without one) and splits at CR LF.
ExchangeLines ReadExchangeLines(std::string_view bytes);

// Lines split at single spaces; numbers compared with |a - b| <= tolerance.
::testing::AssertionResult LinesMatch(const std::vector<std::string>& actual,
                                      const std::vector<std::string>& expected,
                                      double tolerance);
