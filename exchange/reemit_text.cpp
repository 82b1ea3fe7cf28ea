// Re-emission of one text or dimension. A text's colour travels in its text
// type, never in the line colour; a dimension writes what its line carries
// (colour, line type, width) and its text's settings, then its three lines.
#include <cmath>
#include <string>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/entity_rules.h"
#include "exchange/line_fields.h"
#include "exchange/reemit_pen.h"
#include "exchange/text_kinds.h"

namespace reemit {

void Text(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntText& e = d.EntText[no];
  WriteCarried(d, kKindText, e.att, 0, o, &e);
  d.S_Attr(e.att.Attr);
  d.S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

// The dimension line's own layers, style and bits come before it, the
// dimension's (its text's) after it, so that the reader hands each to the
// part that had it: "msg", the line's bits, the line, the dimension's
// layers and bits, the "cs" text. Its outer colour is never used. A
// dimension the writer leaves out writes its settings but no bits.
void Dimension(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntDim& e = d.EntDim[no];
  const TJwwEntLine& l = e.lin;
  const TJwwEntText& t = e.txt;
  WriteCarried(d, kKindDim, l.att, l.att.SCol, o, &t);
  std::u16string length_text;
  const std::u16string_view text =
      entity_rules::DimensionText(t.st, l.x1, l.y1, l.x2, l.y2, length_text);
  if (!entity_rules::DimDrawn(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2) ||
      text.empty()) {
    WriteLayers(d, e.att, o);
    return;
  }
  d.SendMem(u"msg");
  d.S_Attr(l.att.Attr);
  d.S_Line(l.x1, l.y1, l.x2, l.y2);
  WriteLayers(d, e.att, o);
  d.S_Attr(e.att.Attr);
  d.S_Text(kDimensionTextKind, t.x1, t.y1, t.x2, t.y2, text);
}

}  // namespace reemit
