// The ordered rule table of the exchange-file reader: a line is tokenized
// and the first rule whose code and token count match is applied; a line
// that matches none is ignored. Codes compare exactly and case-sensitively.
#include <array>

#include "exchange/reader.h"
#include "exchange/reader_numbers.h"
#include "util/MyFunc.h"

namespace {
constexpr bool kExact = true;
constexpr bool kAtLeast = false;
}  // namespace

// Rule numbers in the comments are this table's own, in matching order.
const TJGdata::Reader::Rule TJGdata::Reader::kRules[] = {
    {Match::kContains, u"file=", kAtLeast, 1, &Reader::FileName, 0},  // 1
    {Match::kIs, u"hk", kAtLeast, 2, &Reader::AxisAngle, 0},           // 2
    {Match::kIs, u"hs", kAtLeast, 17, &Reader::GroupScales, 0},        // 3
    {Match::kIs, u"hzs", kAtLeast, 3, &Reader::SheetSize, 0},          // 4
    {Match::kIs, u"hcw", kAtLeast, 11, &Reader::TextWidths, 0},        // 5
    {Match::kIs, u"hch", kAtLeast, 11, &Reader::TextHeights, 0},       // 6
    {Match::kIs, u"hcd", kAtLeast, 11, &Reader::TextSpacings, 0},      // 7
    {Match::kIs, u"hcc", kAtLeast, 11, &Reader::TextColours, 0},       // 8
    {Match::kIs, u"bz", kAtLeast, 1, &Reader::SheetScaleMark, 0},      // 9
    {Match::kIs, u"hn", kAtLeast, 5, &Reader::Area, 0},                // 10
    {Match::kIs, u"hrgb", kAtLeast, 9, &Reader::RgbValues, 0},         // 11
    {Match::kBeginsWith, u"lgn", kAtLeast, 1, &Reader::GroupName, 0},  // 12
    {Match::kBeginsWith, u"lyn", kAtLeast, 1, &Reader::LayerName, 0},  // 13
    {Match::kBeginsWith, u"lg", kAtLeast, 1, &Reader::LayerGroup, 0},  // 14
    {Match::kBeginsWith, u"ly", kAtLeast, 1, &Reader::Layer, 0},       // 15
    {Match::kBeginsWith, u"lc", kAtLeast, 1, &Reader::Colour, 0},      // 16
    {Match::kBeginsWith, u"lt", kAtLeast, 1, &Reader::LineType, 0},    // 17
    {Match::kBeginsWith, u"lw", kAtLeast, 1, &Reader::LineWidth, 0},   // 18
    {Match::kBeginsWith, u"cn$", kAtLeast, 1, &Reader::Font, 0},       // 19
    {Match::kBeginsWith, u"cn", kAtLeast, 1, &Reader::TextType, 0},    // 20
    {Match::kBeginsWith, u"cc", kAtLeast, 1, &Reader::TextSetting, 0}, // 21
    {Match::kIs, u"z1", kAtLeast, 1, &Reader::AttributeBit, 1},        // 22
    {Match::kIs, u"z2", kAtLeast, 1, &Reader::AttributeBit, 2},        // 23
    {Match::kIs, u"z3", kAtLeast, 1, &Reader::AttributeBit, 4},        // 24
    {Match::kIs, u"z4", kAtLeast, 1, &Reader::AttributeBit, 8},        // 25
    {Match::kIs, u"z5", kAtLeast, 1, &Reader::AttributeBit, 16},       // 26
    {Match::kBeginsWith, u"pn", kAtLeast, 1, &Reader::PointColour, 0}, // 27
    {Match::kIs, u"pl", kAtLeast, 1, &Reader::PolylineStart, 0},       // 28
    {Match::kIs, u"msg", kAtLeast, 1, &Reader::DimensionStart, 0},     // 29
    {Match::kIs, u"#", kAtLeast, 1, &Reader::BracketEnd, 0},           // 30
    {Match::kBeginsWith, u"hp", kAtLeast, 3, &Reader::IndicatedPoint, 0},
    {Match::kBeginsWith, u"hhp", kAtLeast, 1, &Reader::NextPointNumber, 0},
    {Match::kIs, u"ci", kExact, 4, &Reader::Circle, 0},  // 33
    {Match::kIs, u"ci", kAtLeast, 8, &Reader::Arc, 0},   // 34
    // 35: the text codes; the argument is the text kind.
    {Match::kIs, u"ch", kAtLeast, 6, &Reader::TextOrDimension, 0},
    {Match::kIs, u"cv", kAtLeast, 6, &Reader::TextOrDimension, 1},
    {Match::kIs, u"cs", kAtLeast, 6, &Reader::TextOrDimension, 2},
    {Match::kIs, u"cr", kAtLeast, 6, &Reader::TextOrDimension, 3},
    {Match::kIs, u"co", kAtLeast, 6, &Reader::TextOrDimension, 4},
    {Match::kIs, u"cp", kAtLeast, 6, &Reader::TextOrDimension, 5},
    {Match::kIs, u"ct", kAtLeast, 6, &Reader::TextOrDimension, 6},
    {Match::kIs, u"ck", kAtLeast, 6, &Reader::TextOrDimension, 7},
    {Match::kIs, u"cz", kAtLeast, 6, &Reader::TextOrDimension, 8},
    {Match::kIs, u"c2", kAtLeast, 6, &Reader::TextOrDimension, 9},
    {Match::kIs, u"pt", kExact, 3, &Reader::Point, 0},                 // 36
    {Match::kIs, u"pt", kAtLeast, 6, &Reader::Mark, 0},                // 37
    {Match::kIs, u"BL", kAtLeast, 4, &Reader::BlockRef, 0},            // 38
    {Match::kIs, u"sl", kExact, 5, &Reader::Solid2, 0},                // 39
    {Match::kIs, u"sl", kExact, 7, &Reader::SolidThreeCorners, 0},     // 40
    {Match::kIs, u"sl", kAtLeast, 9, &Reader::SolidFourCorners, 0},    // 41
    {Match::kIs, u"sc", kAtLeast, 9, &Reader::SolidC, 0},              // 42
    {Match::kIs, u"se", kAtLeast, 9, &Reader::SolidE, 0},              // 43
    {Match::kIs, u"so", kAtLeast, 9, &Reader::SolidO, 0},              // 44
    {Match::kIs, u"sg", kAtLeast, 9, &Reader::SolidG, 0},              // 45
    {Match::kAnyCode, u"", kExact, 4, &Reader::PlainLine, 0},          // 46
};

inline bool TJGdata::Reader::Matches(const Rule& rule, std::u16string_view t0,
                                     int32_t n) {
  if (rule.exact ? n != rule.count : n < rule.count) return false;
  switch (rule.match) {
    case Match::kContains:
      return t0.find(rule.code) != std::u16string_view::npos;
    case Match::kIs:
      return t0 == rule.code;
    case Match::kBeginsWith:
      return t0.starts_with(rule.code);
    case Match::kAnyCode:
      return true;
  }
  return false;
}

const std::vector<uint8_t>& TJGdata::Reader::RulesFor(char16_t first) {
  // One list per ASCII unit and one for every other unit, built once.
  static const auto lists = [] {
    std::array<std::vector<uint8_t>, 129> by_unit;
    for (size_t u = 0; u < by_unit.size(); ++u) {
      for (size_t r = 0; r < std::size(kRules); ++r) {
        const Rule& rule = kRules[r];
        const bool any_start =
            rule.match == Match::kContains || rule.match == Match::kAnyCode;
        if (any_start || rule.code[0] == u) {
          by_unit[u].push_back(static_cast<uint8_t>(r));
        }
      }
    }
    return by_unit;
  }();
  return lists[first < 128 ? first : 128];
}

void TJGdata::Reader::ParseLine(std::u16string_view line) {
  // A line with tokens has a non-empty t0: only a first token can be empty,
  // and then the line is ignored.
  if (tokens_.Split(line) == 0) return;
  const std::u16string_view t0 = T(0);
  for (const uint8_t r : RulesFor(t0[0])) {
    const Rule& rule = kRules[r];
    if (Matches(rule, t0, n())) {
      (this->*rule.action)(rule.arg);
      return;
    }
  }
}

double TJGdata::Reader::R(int32_t k) const { return ReadReal(T(k)); }

int32_t TJGdata::Reader::I(int32_t k) const { return StrToIntSafe(T(k)); }

std::u16string_view TJGdata::Reader::CodeFrom(size_t p) const {
  const std::u16string_view t0 = T(0);
  return p < t0.size() ? t0.substr(p) : std::u16string_view();
}
