// Re-emission of one solid of the seven kinds. A solid's colour is its RGB
// value when it has colour 10; the two-point and "se" solids also write a
// width, none writes a line type.
#include "exchange/JwwGaibu.h"
#include "exchange/reemit_pen.h"

using reemit::OrOwn;
using reemit::WriteColour;
using reemit::WriteLayers;

namespace {

// Layers and colour of a solid: colour 10 with its own value Color, or with
// scol when the override col is 10.
template <class Solid>
void WriteSolidPen(TJGdata& d, const Solid& e, int32_t lg, int32_t ly,
                   int32_t col, int32_t scol) {
  WriteLayers(d, e.att, lg, ly);
  WriteColour(d, col, scol, e.att.Col, e.Color);
}

}  // namespace

void TJGdata::S_EntSld2(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol, int32_t wid) {
  const TJwwEntSld2& e = EntSld2[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Wid(OrOwn(wid, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntSld3(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol) {
  const TJwwEntSld3& e = EntSld3[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Attr(e.att.Attr);
  S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void TJGdata::S_EntSld4(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol) {
  const TJwwEntSld4& e = EntSld4[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Attr(e.att.Attr);
  S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

void TJGdata::S_EntSldC(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol) {
  const TJwwEntSldC& e = EntSldC[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Attr(e.att.Attr);
  S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void TJGdata::S_EntSldE(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol, int32_t wid) {
  const TJwwEntSldC& e = EntSldE[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Wid(OrOwn(wid, e.att.Wid));
  S_Attr(e.att.Attr);
  S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void TJGdata::S_EntSldO(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol) {
  const TJwwEntSldD& e = EntSldO[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Attr(e.att.Attr);
  S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void TJGdata::S_EntSldG(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol) {
  const TJwwEntSldD& e = EntSldG[no];
  WriteSolidPen(*this, e, lg, ly, col, scol);
  S_Attr(e.att.Attr);
  S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}
