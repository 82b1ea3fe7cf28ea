// Re-emission of one text or dimension. A text's colour travels in its text
// type, never in the line colour; a dimension writes its line's colour, line
// type and width and its text's settings, then its three lines.
#include <cmath>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/entity_rules.h"
#include "exchange/line_fields.h"
#include "exchange/reemit_pen.h"
#include "exchange/text_kinds.h"
#include "util/MyFunc.h"

using reemit::WriteLayers;
using reemit::WriteLineStyle;
using reemit::WriteTextStyle;

void TJGdata::S_EntText(int32_t no, int32_t lg, int32_t ly, int32_t tcol,
                        int32_t mbs) {
  const TJwwEntText& e = EntText[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteTextStyle(*this, e, tcol, mbs);
  S_Attr(e.att.Attr);
  S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

// The dimension line's own layers, style and bits come before it, the
// dimension's (its text's) after it, so that the reader hands each to the
// part that had it: "msg", the line's bits, the line, the dimension's
// layers and bits, the "cs" text. Its outer colour is never used. A
// dimension the writer leaves out writes its settings but no bits.
void TJGdata::S_EntDim(int32_t no, int32_t lg, int32_t ly, int32_t col,
                       int32_t scol, int32_t ltp, int32_t wid, int32_t tcol,
                       int32_t mbs) {
  const TJwwEntDim& e = EntDim[no];
  const TJwwEntLine& l = e.lin;
  const TJwwEntText& t = e.txt;
  WriteLayers(*this, l.att, lg, ly);
  WriteLineStyle(*this, l.att, col, scol, ltp, wid);
  WriteTextStyle(*this, t, tcol, mbs);
  std::u16string length_text;
  const std::u16string_view text =
      entity_rules::DimensionText(t.st, l.x1, l.y1, l.x2, l.y2, length_text);
  if (!entity_rules::DimDrawn(l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2) ||
      text.empty()) {
    WriteLayers(*this, e.att, lg, ly);
    return;
  }
  SendMem(u"msg");
  S_Attr(l.att.Attr);
  S_Line(l.x1, l.y1, l.x2, l.y2);
  WriteLayers(*this, e.att, lg, ly);
  S_Attr(e.att.Attr);
  S_Text(kDimensionTextKind, t.x1, t.y1, t.x2, t.y2, text);
}
