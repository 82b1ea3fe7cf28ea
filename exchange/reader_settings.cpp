// Reader rules for the current attributes and reader state: layer group,
// layer, colour, line type, width, font, text type, "cc", attribute bits,
// point colour, polyline and dimension brackets and indicated points.
#include "JwwGaibu/MyFunc.h"
#include "JwwGaibu/sizes.h"
#include "exchange/defaults.h"
#include "exchange/reader.h"
#include "util/hex_digit.h"

namespace {

// The first line of a setting makes its value the host's current one.
template <class T>
void TakeFirst(bool& first, T& current, const T& value) {
  if (!first) return;
  current = value;
  first = false;
}

// The hexadecimal digit at position p of s ("$" and that unit read as an
// integer): 0 to 15, and 0 when the unit is absent or no such digit.
int32_t HexDigitAt(std::u16string_view s, size_t p) {
  const int v = p < s.size() ? HexDigitValue(s[p]) : -1;
  return v < 0 ? 0 : v;
}

// The decimal digit at position p of s, 0 when absent or no digit.
int32_t DecimalDigitAt(std::u16string_view s, size_t p) {
  if (p >= s.size()) return 0;
  const char16_t c = s[p];
  return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// The suffixes of an indicated point's number ("hp3ln", "hhp3ci"), in the
// order they are looked for, each with its state (TJwwIndPoint::sta). The
// one found last wins. The dash only follows "hp": after "hhp" it is the
// number's sign.
struct PointSuffix {
  std::u16string_view text;
  int32_t sta;
};
constexpr PointSuffix kDash{u"-", 1};
constexpr PointSuffix kPointSuffixes[] = {kDash, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}};

struct PointNumber {
  std::u16string_view digits;  // the number's text, suffix left out
  int32_t sta;                 // the suffix's state, 0 for none
};

// The number in t0 after its prefix of length from ("hp", "hhp") and the
// suffix found last, the dash left out unless with_dash.
PointNumber SplitPointNumber(std::u16string_view t0, size_t from, bool with_dash) {
  PointNumber n{t0.substr(from), 0};
  for (const PointSuffix& s : kPointSuffixes) {
    if (s.sta == kDash.sta && !with_dash) continue;
    const size_t p = t0.find(s.text, from);
    if (p == std::u16string_view::npos) continue;
    n = {t0.substr(from, p - from), s.sta};
  }
  return n;
}

}  // namespace

void ExchangeReader::LayerGroup(int32_t) {
  const int32_t v = HexDigitAt(Code(), 2);  // one digit: always 0..15
  TakeFirst(pen_.w_FlgLGrp, jg_.CurLGrp, v);
  pen_.SetLGrp(v);
  if (TokenCount() >= 2) jg_.LGrpStat[v] = IntAt(1);
  pen_.w_CrvFl = false;
}

void ExchangeReader::Layer(int32_t) {
  const int32_t v = HexDigitAt(Code(), 2);
  TakeFirst(pen_.w_FlgLay, jg_.CurLay, v);
  pen_.SetLay(v);
  if (TokenCount() >= 2) jg_.LayStat[pen_.LayerIndex()] = IntAt(1);
  pen_.w_CrvFl = false;
}

void ExchangeReader::Colour(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  // Colour 10 carries its RGB value as the next token ("lc10 255").
  const bool with_rgb = v == kRgbColour && TokenCount() >= 2;
  if (pen_.w_FlgCol && with_rgb) jg_.CurSCol = IntAt(1);
  TakeFirst(pen_.w_FlgCol, jg_.CurCol, v);
  pen_.w_Col = v;
  if (with_rgb) pen_.w_SlCol = IntAt(1);
  pen_.w_CrvFl = false;
}

void ExchangeReader::LineType(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  TakeFirst(pen_.w_FlgLtp, jg_.CurLtp, v);
  pen_.w_Ltp = v;
  pen_.w_CrvFl = false;
}

void ExchangeReader::LineWidth(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  TakeFirst(pen_.w_FlgWid, jg_.CurWid, v);
  pen_.w_Wid = v;
  pen_.w_CrvFl = false;
  jg_.WidF = true;
}

void ExchangeReader::Font(int32_t) {
  // Written as cn"$name: the quote ended the splitting, so t0 holds the
  // whole name after "cn$", spaces included.
  const std::u16string_view f = CodeFrom(3);
  if (jg_.CurFont.empty()) jg_.CurFont.assign(f);
  pen_.w_Font.assign(f);
  pen_.w_CrvFl = false;
}

void ExchangeReader::TextType(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  // Type 0 is a free size given in the line: width, height, spacing, colour.
  const bool free_size = v == 0 && TokenCount() >= 5;
  const auto take_size = [&](double& w, double& h, double& d, int32_t& c) {
    if (!free_size) return;
    w = RealAt(1);
    h = RealAt(2);
    d = RealAt(3);
    c = IntAt(4);
  };
  if (pen_.w_FlgMjs) {
    jg_.CurMjs = v;
    take_size(jg_.CurMjsW, jg_.CurMjsH, jg_.CurMjsD, jg_.CurMjsC);
    pen_.w_FlgMjs = false;
  }
  pen_.w_Mjs = v;
  take_size(pen_.w_MjsW, pen_.w_MjsH, pen_.w_MjsD, pen_.w_MjsC);
  pen_.w_CrvFl = false;
}

void ExchangeReader::TextSetting(int32_t) {
  const int32_t v = DecimalDigitAt(Code(), 2);
  pen_.w_Mbs = v > kMaxCc ? 0 : v;
  pen_.w_CrvFl = false;
}

void ExchangeReader::AttributeBit(int32_t bit) { pen_.w_Attr |= bit; }

void ExchangeReader::PointColour(int32_t) {
  pen_.w_PtCol = StrToIntSafe(CodeFrom(2));
  pen_.w_CrvFl = false;
}

void ExchangeReader::PolylineStart(int32_t) {
  ++pen_.w_CrvNo;  // group numbers are never reused within one reading
  pen_.w_CrvFl = true;
  pen_.w_DimFl = false;
}

void ExchangeReader::DimensionStart(int32_t) {
  pen_.w_DimFl = true;
  pen_.w_CrvFl = false;
}

void ExchangeReader::BracketEnd(int32_t) {
  pen_.w_CrvFl = false;
  pen_.w_DimFl = false;
}

void ExchangeReader::IndicatedPoint(int32_t) {
  // hp<number>[-|ln|ci|ch] x y
  const PointNumber n = SplitPointNumber(Code(), 2, true);
  const int32_t k = StrToIntSafe(n.digits);
  if (k < 1 || k > kMaxIndicatedPoint) return;
  jg_.IPoints[k] = TJwwIndPoint{true, RealAt(1), RealAt(2), n.sta};
  ++jg_.IPointN;
}

void ExchangeReader::NextPointNumber(int32_t) {
  // hhp<number>[ln|ci|ch]: the number goes to the next entity; one that
  // names no indicated point (outside 1 ... 99) names none.
  const int32_t k = StrToIntSafe(SplitPointNumber(Code(), 3, false).digits);
  pen_.w_IPNo = k >= 1 && k <= kMaxIndicatedPoint ? k : 0;
}
