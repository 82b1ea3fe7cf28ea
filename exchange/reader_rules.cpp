// The ordered rule table of the exchange-file reader: a line is tokenized
// and the first rule whose code and token count match is applied; a line
// that matches none is ignored. Codes compare exactly and case-sensitively.
#include <array>

#include "exchange/reader.h"
#include "exchange/reader_numbers.h"
#include "util/MyFunc.h"

// Rule numbers in the comments are this table's own, in matching order.
const ExchangeReader::Rule ExchangeReader::kRules[] = {
    {kContains, u"file=", kAtLeast, 1, &ExchangeReader::FileName},              // 1
    {kIs, u"hk", kAtLeast, 2, &ExchangeReader::AxisAngle},                      // 2
    {kIs, u"hs", kAtLeast, 17, &ExchangeReader::GroupScales},                   // 3
    {kIs, u"hzs", kAtLeast, 3, &ExchangeReader::SheetSize},                     // 4
    {kIs, u"hcw", kAtLeast, 11, &ExchangeReader::TextWidths},                   // 5
    {kIs, u"hch", kAtLeast, 11, &ExchangeReader::TextHeights},                  // 6
    {kIs, u"hcd", kAtLeast, 11, &ExchangeReader::TextSpacings},                 // 7
    {kIs, u"hcc", kAtLeast, 11, &ExchangeReader::TextColours},                  // 8
    {kIs, u"bz", kAtLeast, 1, &ExchangeReader::SheetScaleMark},                 // 9
    {kIs, u"hn", kAtLeast, 5, &ExchangeReader::Area},                           // 10
    {kIs, u"hrgb", kAtLeast, 9, &ExchangeReader::RgbValues},                    // 11
    {kBeginsWith, u"lgn", kAtLeast, 1, &ExchangeReader::GroupName},             // 12
    {kBeginsWith, u"lyn", kAtLeast, 1, &ExchangeReader::LayerName},             // 13
    {kBeginsWith, u"lg", kAtLeast, 1, &ExchangeReader::LayerGroup},             // 14
    {kBeginsWith, u"ly", kAtLeast, 1, &ExchangeReader::Layer},                  // 15
    {kBeginsWith, u"lc", kAtLeast, 1, &ExchangeReader::Colour},                 // 16
    {kBeginsWith, u"lt", kAtLeast, 1, &ExchangeReader::LineType},               // 17
    {kBeginsWith, u"lw", kAtLeast, 1, &ExchangeReader::LineWidth},              // 18
    {kBeginsWith, u"cn$", kAtLeast, 1, &ExchangeReader::Font},                  // 19
    {kBeginsWith, u"cn", kAtLeast, 1, &ExchangeReader::TextType},               // 20
    {kBeginsWith, u"cc", kAtLeast, 1, &ExchangeReader::TextSetting},            // 21
    {kIs, u"z1", kAtLeast, 1, &ExchangeReader::AttributeBit, 1},                // 22
    {kIs, u"z2", kAtLeast, 1, &ExchangeReader::AttributeBit, 2},                // 23
    {kIs, u"z3", kAtLeast, 1, &ExchangeReader::AttributeBit, 4},                // 24
    {kIs, u"z4", kAtLeast, 1, &ExchangeReader::AttributeBit, 8},                // 25
    {kIs, u"z5", kAtLeast, 1, &ExchangeReader::AttributeBit, 16},               // 26
    {kBeginsWith, u"pn", kAtLeast, 1, &ExchangeReader::PointColour},            // 27
    {kIs, u"pl", kAtLeast, 1, &ExchangeReader::PolylineStart},                  // 28
    {kIs, u"msg", kAtLeast, 1, &ExchangeReader::DimensionStart},                // 29
    {kIs, u"#", kAtLeast, 1, &ExchangeReader::BracketEnd},                      // 30
    {kBeginsWith, u"hp", kAtLeast, 3, &ExchangeReader::IndicatedPoint},         // 31
    {kBeginsWith, u"hhp", kAtLeast, 1, &ExchangeReader::NextPointNumber},       // 32
    {kIs, u"ci", kExactly, 4, &ExchangeReader::Circle},                         // 33
    {kIs, u"ci", kAtLeast, 8, &ExchangeReader::Arc},                            // 34
    // 35: the text codes; the argument is the text kind.
    {kIs, u"ch", kAtLeast, 6, &ExchangeReader::TextOrDimension, 0},
    {kIs, u"cv", kAtLeast, 6, &ExchangeReader::TextOrDimension, 1},
    {kIs, u"cs", kAtLeast, 6, &ExchangeReader::TextOrDimension, 2},
    {kIs, u"cr", kAtLeast, 6, &ExchangeReader::TextOrDimension, 3},
    {kIs, u"co", kAtLeast, 6, &ExchangeReader::TextOrDimension, 4},
    {kIs, u"cp", kAtLeast, 6, &ExchangeReader::TextOrDimension, 5},
    {kIs, u"ct", kAtLeast, 6, &ExchangeReader::TextOrDimension, 6},
    {kIs, u"ck", kAtLeast, 6, &ExchangeReader::TextOrDimension, 7},
    {kIs, u"cz", kAtLeast, 6, &ExchangeReader::TextOrDimension, 8},
    {kIs, u"c2", kAtLeast, 6, &ExchangeReader::TextOrDimension, 9},
    {kIs, u"pt", kExactly, 3, &ExchangeReader::Point},                          // 36
    {kIs, u"pt", kAtLeast, 6, &ExchangeReader::Mark},                           // 37
    {kIs, u"BL", kAtLeast, 4, &ExchangeReader::BlockRef},                       // 38
    {kIs, u"sl", kExactly, 5, &ExchangeReader::Solid2},                         // 39
    {kIs, u"sl", kExactly, 7, &ExchangeReader::SolidThreeCorners},              // 40
    {kIs, u"sl", kAtLeast, 9, &ExchangeReader::SolidFourCorners},               // 41
    {kIs, u"sc", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidC},  // 42
    {kIs, u"se", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidE},  // 43
    {kIs, u"so", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidO},  // 44
    {kIs, u"sg", kAtLeast, 9, &ExchangeReader::RoundSolid, kKindSolidG},  // 45
    {kAnyCode, u"", kExactly, 4, &ExchangeReader::PlainLine},                   // 46
};

inline bool ExchangeReader::Matches(const Rule& rule, std::u16string_view t0,
                                     int32_t n) {
  if (rule.test == kExactly ? n != rule.count : n < rule.count) return false;
  switch (rule.match) {
    case kContains:
      return t0.find(rule.code) != std::u16string_view::npos;
    case kIs:
      return t0 == rule.code;
    case kBeginsWith:
      return t0.starts_with(rule.code);
    case kAnyCode:
      return true;
  }
  return false;
}

const std::vector<uint8_t>& ExchangeReader::RulesFor(char16_t first) {
  // One list per ASCII unit and one for every other unit, built once.
  static const auto lists = [] {
    std::array<std::vector<uint8_t>, 129> by_unit;
    for (size_t u = 0; u < by_unit.size(); ++u) {
      for (size_t r = 0; r < std::size(kRules); ++r) {
        const Rule& rule = kRules[r];
        const bool any_start =
            rule.match == kContains || rule.match == kAnyCode;
        if (any_start || rule.code[0] == u) {
          by_unit[u].push_back(static_cast<uint8_t>(r));
        }
      }
    }
    return by_unit;
  }();
  return lists[first < 128 ? first : 128];
}

void ExchangeReader::ParseLine(std::u16string_view line) {
  // A line with tokens has a non-empty t0: only a first token can be empty,
  // and then the line is ignored.
  if (tokens_.Split(line) == 0) return;
  const std::u16string_view t0 = TokenAt(0);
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

std::u16string_view ExchangeReader::CodeFrom(size_t p) const {
  const std::u16string_view t0 = TokenAt(0);
  return p < t0.size() ? t0.substr(p) : std::u16string_view();
}
