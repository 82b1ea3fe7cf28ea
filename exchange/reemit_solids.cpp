// Re-emission of one solid of the seven kinds: its settings (a solid's
// colour is its RGB value Color when it has colour 10; the two-point and
// "se" solids also carry a width), its attribute bits, its entity line.
#include "JwwGaibu/JwwGaibu.h"
#include "exchange/reemit_pen.h"

namespace reemit {

namespace {

// Each solid's entity command, by its record (and, for the two kinds that
// share a record, by its kind).
void Draw(TJGdata& d, int32_t, const TJwwEntSld2& e) { d.S_Solid2(e.x1, e.y1, e.x2, e.y2); }
void Draw(TJGdata& d, int32_t, const TJwwEntSld3& e) {
  d.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}
void Draw(TJGdata& d, int32_t, const TJwwEntSld4& e) {
  d.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}
void Draw(TJGdata& d, int32_t kind, const TJwwEntSldC& e) {
  if (kind == kKindSolidC) {
    d.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
  } else {
    d.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
  }
}
void Draw(TJGdata& d, int32_t kind, const TJwwEntSldD& e) {
  if (kind == kKindSolidO) {
    d.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
  } else {
    d.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
  }
}

// The settings the solid's kind carries, its bits, its entity line.
template <class Record>
void Write(TJGdata& d, int32_t kind, const Record& e, const TReemitOverrides& o) {
  WriteCarried(d, kind, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  Draw(d, kind, e);
}

}  // namespace

void Solid(TJGdata& d, int32_t kind, int32_t no, const TReemitOverrides& o) {
  switch (kind) {
    case kKindSolid2: return Write(d, kind, d.EntSld2[no], o);
    case kKindSolid3: return Write(d, kind, d.EntSld3[no], o);
    case kKindSolid4: return Write(d, kind, d.EntSld4[no], o);
    case kKindSolidC: return Write(d, kind, d.EntSldC[no], o);
    case kKindSolidE: return Write(d, kind, d.EntSldE[no], o);
    case kKindSolidO: return Write(d, kind, d.EntSldO[no], o);
    case kKindSolidG: return Write(d, kind, d.EntSldG[no], o);
    default: return;
  }
}

}  // namespace reemit
