// Re-emission of one line, polyline segment, circle, arc, point or mark:
// the entity's pen-state lines, its attribute bits, then its entity line,
// each setting taken from the override unless that keeps the record's own.
#include "exchange/JwwGaibu.h"
#include "exchange/reemit_pen.h"

using reemit::OrOwn;
using reemit::WriteLayers;
using reemit::WriteLineStyle;

void TJGdata::S_EntLine(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol, int32_t ltp, int32_t wid) {
  const TJwwEntLine& e = EntLine[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteLineStyle(*this, e.att, col, scol, ltp, wid);
  S_Attr(e.att.Attr);
  S_Line(e.x1, e.y1, e.x2, e.y2);
}

// crv is the curve number of the polyline open in the output (0 for none).
// A line of another curve opens its own; the polyline is closed unless the
// entry at position next is a line of the same curve.
void TJGdata::S_EntPLine(int32_t no, int32_t next, int32_t& crv, int32_t lg,
                         int32_t ly, int32_t col, int32_t scol, int32_t ltp,
                         int32_t wid) {
  const ExactReals exact(*this);
  const TJwwEntLine& e = EntLine[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteLineStyle(*this, e.att, col, scol, ltp, wid);
  if (e.CrvNo > 0 && e.CrvNo != crv) {
    S_PLineStart();
    crv = e.CrvNo;
  }
  S_Attr(e.att.Attr);
  S_Line(e.x1, e.y1, e.x2, e.y2);
  const bool continues = next >= 0 && next < EntN &&
                         EntNo[next].yn == kKindLine && crv > 0 &&
                         EntLine[EntNo[next].no].CrvNo == crv;
  if (continues) return;
  if (crv > 0) S_PLineEnd();
  crv = 0;
}

void TJGdata::S_EntCirc(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t scol, int32_t ltp, int32_t wid) {
  const TJwwEntCircle& e = EntCirc[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteLineStyle(*this, e.att, col, scol, ltp, wid);
  S_Attr(e.att.Attr);
  S_Circle(e.cx, e.cy, e.cr);
}

void TJGdata::S_EntArc(int32_t no, int32_t lg, int32_t ly, int32_t col,
                       int32_t scol, int32_t ltp, int32_t wid) {
  const TJwwEntArc& e = EntArc[no];
  WriteLayers(*this, e.att, lg, ly);
  WriteLineStyle(*this, e.att, col, scol, ltp, wid);
  S_Attr(e.att.Attr);
  S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

// Points and marks carry the point colour in att.Col and have no line type.
void TJGdata::S_EntPnt(int32_t no, int32_t lg, int32_t ly, int32_t col,
                       int32_t wid) {
  const TJwwEntPnt& e = EntPnt[no];
  WriteLayers(*this, e.att, lg, ly);
  S_PCol(OrOwn(col, e.att.Col), 0);
  S_Wid(OrOwn(wid, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Ten(e.px, e.py);
}

void TJGdata::S_EntMark(int32_t no, int32_t lg, int32_t ly, int32_t col,
                        int32_t wid) {
  const TJwwEntMark& e = EntMark[no];
  WriteLayers(*this, e.att, lg, ly);
  S_PCol(OrOwn(col, e.att.Col), 0);
  S_Wid(OrOwn(wid, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}
