// Reading back an exchange or settings file as lines, for exact comparison.
#pragma once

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
