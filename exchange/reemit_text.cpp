// Re-emission of one text or dimension. A text's colour travels in its text
// type, never in the line colour; a dimension writes its line's colour, line
// type and width, then its text's settings, then the three dimension lines.
#include "exchange/JwwGaibu.h"
#include "exchange/reemit_pen.h"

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

// Layers and attribute bits come from the dimension's own att; its outer
// colour is never used.
void TJGdata::S_EntDim(int32_t no, int32_t lg, int32_t ly, int32_t col,
                       int32_t scol, int32_t ltp, int32_t wid, int32_t tcol,
                       int32_t mbs) {
  const TJwwEntDim& e = EntDim[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteLineStyle(*this, e.lin.att, col, scol, ltp, wid);
  WriteTextStyle(*this, e.txt, tcol, mbs);
  S_Attr(e.att.Attr);
  S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2,
        e.txt.y2, e.txt.st);
}
