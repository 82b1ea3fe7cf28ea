// The ordered rule table of the exchange-file reader: a line is tokenized
// and the first rule whose code and token count match is applied; a line
// that matches none is ignored. Codes compare exactly and case-sensitively.
#include <algorithm>
#include <array>
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "JwwGaibu/sizes.h"
#include "exchange/reader.h"
#include "exchange/reader_numbers.h"
#include "exchange/text_kinds.h"
#include "platform/text_units.h"

// Rule numbers in the comments are this table's own, in matching order.
const ExchangeReader::Rule ExchangeReader::kRules[] = {
    {kContains, "file=", kAtLeast, 1, &ExchangeReader::FileName},              // 1
    {kIs, "hk", kAtLeast, 2, &ExchangeReader::AxisAngle},                      // 2
    {kIs, "hs", kAtLeast, 1 + kLayerNumbers, &ExchangeReader::GroupScales},    // 3
    {kIs, "hzs", kAtLeast, 3, &ExchangeReader::SheetSize},                     // 4
    {kIs, "hcw", kAtLeast, 1 + kMaxTextType, &ExchangeReader::TextWidths},     // 5
    {kIs, "hch", kAtLeast, 1 + kMaxTextType, &ExchangeReader::TextHeights},    // 6
    {kIs, "hcd", kAtLeast, 1 + kMaxTextType, &ExchangeReader::TextSpacings},   // 7
    {kIs, "hcc", kAtLeast, 1 + kMaxTextType, &ExchangeReader::TextColours},    // 8
    {kIs, "bz", kAtLeast, 1, &ExchangeReader::Zusun},                          // 9
    {kIs, "hn", kAtLeast, 5, &ExchangeReader::Area},                           // 10
    {kIs, "hrgb", kAtLeast, 9, &ExchangeReader::RgbValues},                    // 11
    {kBeginsWith, "lgn", kAtLeast, 1, &ExchangeReader::GroupName},             // 12
    {kBeginsWith, "lyn", kAtLeast, 1, &ExchangeReader::LayerName},             // 13
    {kBeginsWith, "lg", kAtLeast, 1, &ExchangeReader::LayerGroup},             // 14
    {kBeginsWith, "ly", kAtLeast, 1, &ExchangeReader::Layer},                  // 15
    {kBeginsWith, "lc", kAtLeast, 1, &ExchangeReader::Colour},                 // 16
    {kBeginsWith, "lt", kAtLeast, 1, &ExchangeReader::LineType},               // 17
    {kBeginsWith, "lw", kAtLeast, 1, &ExchangeReader::LineWidth},              // 18
    {kBeginsWith, "cn$", kAtLeast, 1, &ExchangeReader::Font},                  // 19
    {kBeginsWith, "cn", kAtLeast, 1, &ExchangeReader::TextType},               // 20
    {kBeginsWith, "cc", kAtLeast, 1, &ExchangeReader::TextSetting},            // 21
    {kIs, "z1", kAtLeast, 1, &ExchangeReader::AttributeBit, 1},                // 22
    {kIs, "z2", kAtLeast, 1, &ExchangeReader::AttributeBit, 2},                // 23
    {kIs, "z3", kAtLeast, 1, &ExchangeReader::AttributeBit, 4},                // 24
    {kIs, "z4", kAtLeast, 1, &ExchangeReader::AttributeBit, 8},                // 25
    {kIs, "z5", kAtLeast, 1, &ExchangeReader::AttributeBit, 16},               // 26
    {kBeginsWith, "pn", kAtLeast, 1, &ExchangeReader::PointColour},            // 27
    {kIs, "pl", kAtLeast, 1, &ExchangeReader::PolylineStart},                  // 28
    {kIs, "msg", kAtLeast, 1, &ExchangeReader::DimensionStart},                // 29
    {kIs, "#", kAtLeast, 1, &ExchangeReader::BracketEnd},                      // 30
    {kBeginsWith, "hp", kAtLeast, 3, &ExchangeReader::IndicatedPoint},         // 31
    {kBeginsWith, "hhp", kAtLeast, 1, &ExchangeReader::NextPointNumber},       // 32
    {kIs, "ci", kExactly, 4, &ExchangeReader::Circle},                         // 33
    {kIs, "ci", kAtLeast, 8, &ExchangeReader::Arc},                            // 34
    {kIsTextCode, "c", kAtLeast, 6, &ExchangeReader::TextOrDimension},         // 35
    {kIs, "pt", kExactly, 3, &ExchangeReader::Point},                          // 36
    {kIs, "pt", kAtLeast, 6, &ExchangeReader::Mark},                           // 37
    {kIs, "BL", kAtLeast, 4, &ExchangeReader::BlockRef},                       // 38
    {kIs, "sl", kExactly, 5, &ExchangeReader::SolidCorners, 2},                // 39
    {kIs, "sl", kExactly, 7, &ExchangeReader::SolidCorners, 3},                // 40
    {kIs, "sl", kAtLeast, 9, &ExchangeReader::SolidCorners, 4},                // 41
    {kIs, "sc", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidC},  // 42
    {kIs, "se", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidE},  // 43
    {kIs, "so", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidO},  // 44
    {kIs, "sg", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidG},  // 45
    {kAnyCode, "", kExactly, 4, &ExchangeReader::PlainLine},                   // 46
};

static_assert(std::ranges::all_of(kTextCodes, [](std::string_view c) { return c.starts_with('c'); }),
              "rule 35 is looked up by the first byte of its code");

// Codes are ASCII, and an ASCII character of a token is always the byte of
// its value at a character boundary, so equal or leading bytes are equal or
// leading characters. A code found inside a token that is not all ASCII
// may be made of trail bytes of CP932 characters; only there the text is
// looked at.
inline bool ExchangeReader::Matches(const Rule& rule, std::string_view t0, int32_t n) const {
  if (rule.test == kExactly ? n != rule.count : n < rule.count) return false;
  switch (rule.match) {
    case kContains:
      if (t0.find(rule.code) == std::string_view::npos) return false;
      return platform::IsAscii(t0) ||
             Code().find(std::u16string(rule.code.begin(), rule.code.end())) !=
                 std::u16string_view::npos;
    case kIs:
      return t0 == rule.code;
    case kBeginsWith:
      return t0.starts_with(rule.code);
    case kIsTextCode:
      return TextKindOfCode(t0) >= 0;
    case kAnyCode:
      return true;
  }
  return false;
}

const std::vector<uint8_t>& ExchangeReader::RulesFor(char first) {
  // One list per ASCII byte and one for every other byte, built once.
  static const auto lists = [] {
    std::array<std::vector<uint8_t>, 129> by_unit;
    for (size_t u = 0; u < by_unit.size(); ++u) {
      for (size_t r = 0; r < std::size(kRules); ++r) {
        const Rule& rule = kRules[r];
        const bool any_start =
            rule.match == kContains || rule.match == kAnyCode;
        if (any_start || static_cast<size_t>(rule.code[0]) == u) {
          by_unit[u].push_back(static_cast<uint8_t>(r));
        }
      }
    }
    return by_unit;
  }();
  const auto byte = static_cast<unsigned char>(first);
  return lists[byte < 128 ? byte : 128];
}

void ExchangeReader::ParseLine(std::string_view line) {
  // A line with tokens has a non-empty t0: the tokenizer counts a line whose
  // only token is empty as none. Later tokens can be empty (a line ending in
  // separators has an empty last one); the rules read them as they are.
  if (tokens_.Split(line) == 0) return;
  code_decoded_ = false;
  const std::string_view t0 = TokenAt(0);
  for (const uint8_t r : RulesFor(t0[0])) {
    const Rule& rule = kRules[r];
    if (Matches(rule, t0, TokenCount())) {
      (this->*rule.action)(rule.arg);
      return;
    }
  }
}

double ExchangeReader::RealAt(int32_t k) const { return ReadReal(TokenAt(k)); }

int32_t ExchangeReader::IntAt(int32_t k) const { return StrToIntSafe(TokenAt(k)); }

std::u16string_view ExchangeReader::TextAt(int32_t k) const {
  text_.clear();
  for (const std::string_view part : tokens_.Parts(k)) platform::AppendDecoded(form_, part, text_);
  return text_;
}

std::u16string_view ExchangeReader::Code() const {
  if (!code_decoded_) {
    code_.clear();
    for (const std::string_view part : tokens_.Parts(0)) platform::AppendDecoded(form_, part, code_);
    code_decoded_ = true;
  }
  return code_;
}

std::u16string_view ExchangeReader::CodeFrom(size_t p) const {
  const std::u16string_view t0 = Code();
  return p < t0.size() ? t0.substr(p) : std::u16string_view();
}
