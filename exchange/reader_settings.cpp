// Reader rules for the current attributes and reader state: layer group,
// layer, colour, line type, width, font, text type, "cc", attribute bits,
// point colour, polyline and dimension brackets and indicated points.
#include "exchange/reader.h"
#include "util/MyFunc.h"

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
  if (p >= s.size()) return 0;
  const char16_t c = s[p];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return 0;
}

// The decimal digit at position p of s, 0 when absent or no digit.
int32_t DecimalDigitAt(std::u16string_view s, size_t p) {
  if (p >= s.size()) return 0;
  const char16_t c = s[p];
  return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// Position of sub in s, or -1.
int32_t FindIn(std::u16string_view s, std::u16string_view sub) {
  const size_t p = s.find(sub);
  return p == std::u16string_view::npos ? -1 : static_cast<int32_t>(p);
}

}  // namespace

void TJGdata::Reader::LayerGroup(int32_t) {
  const int32_t v = HexDigitAt(T(0), 2);  // one digit: always 0..15
  TakeFirst(jg_.w_FlgLGrp, jg_.CurLGrp, v);
  jg_.w_LGrp = v;
  if (n() >= 2) jg_.LGrpStat[v] = I(1);
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::Layer(int32_t) {
  const int32_t v = HexDigitAt(T(0), 2);
  TakeFirst(jg_.w_FlgLay, jg_.CurLay, v);
  jg_.w_Lay = v;
  if (n() >= 2) jg_.LayStat[jg_.w_LGrp * 16 + v] = I(1);
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::Colour(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  // Colour 10 carries its RGB value as the next token ("lc10 255").
  const bool with_rgb = v == 10 && n() >= 2;
  if (jg_.w_FlgCol && with_rgb) jg_.CurSCol = I(1);
  TakeFirst(jg_.w_FlgCol, jg_.CurCol, v);
  jg_.w_Col = v;
  if (with_rgb) jg_.w_SlCol = I(1);
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::LineType(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  TakeFirst(jg_.w_FlgLtp, jg_.CurLtp, v);
  jg_.w_Ltp = v;
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::LineWidth(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  TakeFirst(jg_.w_FlgWid, jg_.CurWid, v);
  jg_.w_Wid = v;
  jg_.w_CrvFl = false;
  jg_.WidF = true;
}

void TJGdata::Reader::Font(int32_t) {
  // Written as cn"$name: the quote ended the splitting, so t0 holds the
  // whole name after "cn$", spaces included.
  const std::u16string_view f = CodeFrom(3);
  if (jg_.CurFont.empty()) jg_.CurFont.assign(f);
  jg_.w_Font.assign(f);
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::TextType(int32_t) {
  const int32_t v = StrToIntSafe(CodeFrom(2));
  // Type 0 is a free size given in the line: width, height, spacing, colour.
  const bool free_size = v == 0 && n() >= 5;
  if (jg_.w_FlgMjs) {
    jg_.CurMjs = v;
    if (free_size) {
      jg_.CurMjsW = R(1);
      jg_.CurMjsH = R(2);
      jg_.CurMjsD = R(3);
      jg_.CurMjsC = I(4);
    }
    jg_.w_FlgMjs = false;
  }
  jg_.w_Mjs = v;
  if (free_size) {
    jg_.w_MjsW = R(1);
    jg_.w_MjsH = R(2);
    jg_.w_MjsD = R(3);
    jg_.w_MjsC = I(4);
  }
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::TextSetting(int32_t) {
  const int32_t v = DecimalDigitAt(T(0), 2);
  jg_.w_Mbs = v > 8 ? 0 : v;
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::AttributeBit(int32_t bit) { jg_.w_Attr |= bit; }

void TJGdata::Reader::PointColour(int32_t) {
  jg_.w_PtCol = StrToIntSafe(CodeFrom(2));
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::PolylineStart(int32_t) {
  ++jg_.w_CrvNo;  // group numbers are never reused within one reading
  jg_.w_CrvFl = true;
  jg_.w_DimFl = false;
}

void TJGdata::Reader::DimensionStart(int32_t) {
  jg_.w_DimFl = true;
  jg_.w_CrvFl = false;
}

void TJGdata::Reader::BracketEnd(int32_t) {
  jg_.w_CrvFl = false;
  jg_.w_DimFl = false;
}

void TJGdata::Reader::IndicatedPoint(int32_t) {
  // hp<number>[suffix] x y; the suffix found last in this order wins.
  struct Suffix {
    std::u16string_view text;
    int32_t sta;
  };
  static constexpr Suffix kSuffixes[] = {
      {u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}};
  const std::u16string_view t0 = T(0);
  std::u16string_view number = CodeFrom(2);
  int32_t sta = 0;
  for (const Suffix& s : kSuffixes) {
    const int32_t p = FindIn(t0, s.text);
    if (p < 0) continue;
    number = t0.substr(2, static_cast<size_t>(p) - 2);  // "hp" holds none
    sta = s.sta;
  }
  const int32_t k = StrToIntSafe(number);
  if (k < 1 || k > 99) return;
  jg_.IPoints[k] = TJwwIndPoint{true, R(1), R(2), sta};
  ++jg_.IPointN;
}

void TJGdata::Reader::NextPointNumber(int32_t) {
  // hhp<number>[ln|ci|ch]: the number goes to the next entity.
  const std::u16string_view t0 = T(0);
  size_t len = t0.size();
  for (const std::u16string_view suffix : {u"ln", u"ci", u"ch"}) {
    const int32_t p = FindIn(t0, suffix);
    if (p >= 3) len = static_cast<size_t>(p) - 3;
  }
  jg_.w_IPNo = StrToIntSafe(t0.substr(3, len));
}
