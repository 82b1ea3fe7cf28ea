// Re-emission of one line, polyline segment, circle, arc, point or mark:
// the entity's settings (those its kind carries), its attribute bits, then
// its entity line, each setting taken from the override unless that keeps
// the record's own.
#include "JwwGaibu/JwwGaibu.h"
#include "exchange/reemit_pen.h"

namespace reemit {

void Line(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntLine& e = d.EntLine[no];
  WriteCarried(d, kKindLine, e.att, e.att.SCol, o);
  d.S_Attr(e.att.Attr);
  d.S_Line(e.x1, e.y1, e.x2, e.y2);
}

void PolylineLine(TJGdata& d, int32_t no, int32_t next, int32_t& crv,
                  const TReemitOverrides& o) {
  const ExactReals exact(d);
  const TJwwEntLine& e = d.EntLine[no];
  WriteCarried(d, kKindLine, e.att, e.att.SCol, o);
  if (e.CrvNo > 0 && e.CrvNo != crv) {
    d.S_PLineStart();
    crv = e.CrvNo;
  }
  d.S_Attr(e.att.Attr);
  d.S_Line(e.x1, e.y1, e.x2, e.y2);
  const bool continues = next >= 0 && next < d.EntN && d.EntNo[next].yn == kKindLine &&
                         crv > 0 && d.EntLine[d.EntNo[next].no].CrvNo == crv;
  if (continues) return;
  if (crv > 0) d.S_PLineEnd();
  crv = 0;
}

void Circle(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntCircle& e = d.EntCirc[no];
  WriteCarried(d, kKindCircle, e.att, e.att.SCol, o);
  d.S_Attr(e.att.Attr);
  d.S_Circle(e.cx, e.cy, e.cr);
}

void Arc(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntArc& e = d.EntArc[no];
  WriteCarried(d, kKindArc, e.att, e.att.SCol, o);
  d.S_Attr(e.att.Attr);
  d.S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

// Points and marks carry the point colour in att.Col.
void Point(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntPnt& e = d.EntPnt[no];
  WriteCarried(d, kKindPoint, e.att, 0, o);
  d.S_Attr(e.att.Attr);
  d.S_Ten(e.px, e.py);
}

void Mark(TJGdata& d, int32_t no, const TReemitOverrides& o) {
  const TJwwEntMark& e = d.EntMark[no];
  WriteCarried(d, kKindMark, e.att, 0, o);
  d.S_Attr(e.att.Attr);
  d.S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

}  // namespace reemit
