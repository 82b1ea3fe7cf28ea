// Whether a held entity can be written back so that the host reads it
// exactly as it was read, for the line edits, which remove every picked
// entity and must give back all but the edited line. An entity passes when
// the setting and entity commands write its values as they are: nothing
// dropped as degenerate (its numbers written exactly, as re-emission writes
// them), nothing brought into range, no "z4" lost to "z5", no text the
// output encoding would change.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"
#include "exchange/entity_rules.h"
#include "exchange/line_fields.h"
#include "exchange/text_types.h"
#include "platform/Encoding.h"
#include "platform/text_units.h"

using namespace colour_table;
using namespace pen_values;

using namespace entity_rules;

bool TJGdata::OutputCarries(std::u16string_view text) const {
  // The output keeps no CR, LF or NUL: each would split or end its line.
  if (std::any_of(text.begin(), text.end(), exchange_line::BreaksLine<char16_t>)) return false;
  if (platform::IsAscii(text)) return true;
  if (MojiCode) return platform::Utf8ToUtf16(platform::Utf16ToUtf8(text)) == text;
  return platform::AnsiToUtf16(platform::Utf16ToAnsi(text)) == text;
}

bool TJGdata::AttrWritesBack(int32_t att) { return PreparedAttr(att) == att; }

namespace {

bool AttrKept(const TJwwEntAttr& a) {
  return TJGdata::AttrWritesBack(a.Attr) && TPenState::IsLayerNumber(a.LGrp) &&
         TPenState::IsLayerNumber(a.Lay);
}

// A width outside 0 ... 30000 (when widths travel at all) would come back
// as 0.
bool WidthKept(const TJGdata& d, int32_t wid) {
  return !d.WidF || PreparedWidth(d, wid) == wid;
}

// Colour 10 with a value rgb outside 0 ... 16777215 would come back as 0.
bool RgbKept(const TJwwEntAttr& a, int32_t rgb) {
  return a.Col != kRgbColour || PreparedRgb(rgb) == rgb;
}

// A text type outside 0 ... kMaxTextType would become the host's current
// one, a font "<>" or none the host's current font. Table types are written
// by number, so the text must have the sizes and colour of the table.
bool TextStyleKept(const TJGdata& d, const TJwwEntText& t) {
  if (t.cn == 0) {
    if (!AllFinite({t.mw, t.mh, t.md})) return false;
  } else if (!IsTableTextType(t.cn)) {
    return false;
  } else {
    const TMojisyuRec& m = d.Mojisyu[t.cn];
    if (t.mw != m.W || t.mh != m.H || t.md != m.D || t.att.Col != m.C) return false;
  }
  return PreparedCc(t.cc) == t.cc && PreparedFont(d, t.fo) == t.fo && d.OutputCarries(t.fo) &&
         d.OutputCarries(t.st);
}

// What an entity of kind carries comes back as it was: its layers and bits,
// the RGB value of a colour 10 (own_rgb: att.SCol, or a solid's Color), its
// width, and the settings of its text.
bool CarriedKept(const TJGdata& d, int32_t kind, const TJwwEntAttr& att, int32_t own_rgb,
                 const TJwwEntText* text = nullptr) {
  const TJwwKindCarries carries = KindCarries(kind);
  const bool rgb_travels =
      carries.colour == TJwwColour::kLine || carries.colour == TJwwColour::kSolid;
  return AttrKept(att) && (!rgb_travels || RgbKept(att, own_rgb)) &&
         (!carries.width || WidthKept(d, att.Wid)) &&
         (!carries.text || (text != nullptr && TextStyleKept(d, *text)));
}

}  // namespace

bool TJGdata::WritesBackExactly(int32_t i) const {
  if (i < 0 || i >= EntN) return false;
  constexpr TRealForm kExact = TRealForm::kExact;
  const TJwwEntNo e = EntNo[i];
  switch (e.yn) {
    case kKindLine: {
      const TJwwEntLine& l = EntLine[e.no];
      return CarriedKept(*this, e.yn, l.att, l.att.SCol) &&
             LineDrawn(l.x1, l.y1, l.x2, l.y2, kExact, kExact);
    }
    case kKindCircle: {
      const TJwwEntCircle& c = EntCirc[e.no];
      return CarriedKept(*this, e.yn, c.att, c.att.SCol) && CircleDrawn(c.cx, c.cy, c.cr);
    }
    case kKindArc: {
      const TJwwEntArc& a = EntArc[e.no];
      return CarriedKept(*this, e.yn, a.att, a.att.SCol) &&
             ArcDrawn(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
    }
    case kKindText: {
      const TJwwEntText& t = EntText[e.no];
      return CarriedKept(*this, e.yn, t.att, 0, &t) && TextDrawn(t.x1, t.y1, t.x2, t.y2, t.st);
    }
    case kKindPoint: {
      const TJwwEntPnt& p = EntPnt[e.no];
      return CarriedKept(*this, e.yn, p.att, 0) && AllFinite({p.px, p.py});
    }
    case kKindMark: {
      // An unknown mark code or a zero size would be replaced.
      const TJwwEntMark& m = EntMark[e.no];
      return CarriedKept(*this, e.yn, m.att, 0) && AllFinite({m.px, m.py, m.bai, m.ang}) &&
             MarkCode(m.cod) == m.cod && MarkSize(m.bai) == m.bai;
    }
    case kKindDim: {
      // The dimension's own layers and bits, and what its line and text
      // carry; a blank text would come back as the line's length.
      const TJwwEntDim& d = EntDim[e.no];
      const TJwwEntLine& l = d.lin;
      const TJwwEntText& t = d.txt;
      return AttrKept(d.att) && CarriedKept(*this, e.yn, l.att, l.att.SCol, &t) &&
             DimDrawn(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, kExact) && !IsBlank(t.st);
    }
    case kKindSolid2: {
      const TJwwEntSld2& s = EntSld2[e.no];
      return CarriedKept(*this, e.yn, s.att, s.Color) &&
             LineDrawn(s.x1, s.y1, s.x2, s.y2, kExact, kExact);
    }
    case kKindSolid3: {
      const TJwwEntSld3& s = EntSld3[e.no];
      return CarriedKept(*this, e.yn, s.att, s.Color) &&
             TriangleDrawn(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, kExact);
    }
    case kKindSolid4: {
      const TJwwEntSld4& s = EntSld4[e.no];
      const double x[] = {s.x1, s.x2, s.x3, s.x4}, y[] = {s.y1, s.y2, s.y3, s.y4};
      return CarriedKept(*this, e.yn, s.att, s.Color) && QuadrilateralDrawnWhole(x, y, kExact);
    }
    case kKindSolidC:
    case kKindSolidE: {
      const bool elliptic = e.yn == kKindSolidE;
      const TJwwEntSldC& s = elliptic ? EntSldE[e.no] : EntSldC[e.no];
      return CarriedKept(*this, e.yn, s.att, s.Color) &&
             (elliptic ? IsSolidDCode(s.fl) : IsSolidCCode(s.fl)) &&
             RoundDrawn(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da);
    }
    case kKindSolidO:
    case kKindSolidG: {
      const TJwwEntSldD& s = e.yn == kKindSolidO ? EntSldO[e.no] : EntSldG[e.no];
      return CarriedKept(*this, e.yn, s.att, s.Color) &&
             RingDrawn(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri);
    }
    default:
      return false;  // block references and unknown kinds are not written
  }
}

void TJGdata::S_LineAttr(int32_t att, const TLinePoint& from, const TLinePoint& to) {
  if (!LineDrawn(from.x, from.y, to.x, to.y, from.form, to.form)) return;
  S_Attr(att);
  S_Line(from, to);
}
