// Re-emission of one solid of the seven kinds: its settings (a solid's
// colour is its RGB value Color when it has colour 10; the two-point and
// "se" solids also carry a width), its attribute bits, its entity line.
#include "JwwGaibu/JwwGaibu.h"
#include "exchange/reemit_pen.h"

namespace reemit {

namespace {

template <class Solid>
const Solid& Written(TJGdata& d, int32_t kind, const Solid& e, const TReemitOverrides& o) {
  WriteCarried(d, kind, e.att, e.Color, o);
  d.S_Attr(e.att.Attr);
  return e;
}

}  // namespace

void Solid(TJGdata& d, int32_t kind, int32_t no, const TReemitOverrides& o) {
  switch (kind) {
    case kKindSolid2: {
      const TJwwEntSld2& e = Written(d, kind, d.EntSld2[no], o);
      d.S_Solid2(e.x1, e.y1, e.x2, e.y2);
      break;
    }
    case kKindSolid3: {
      const TJwwEntSld3& e = Written(d, kind, d.EntSld3[no], o);
      d.S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
      break;
    }
    case kKindSolid4: {
      const TJwwEntSld4& e = Written(d, kind, d.EntSld4[no], o);
      d.S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
      break;
    }
    case kKindSolidC: {
      const TJwwEntSldC& e = Written(d, kind, d.EntSldC[no], o);
      d.S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
      break;
    }
    case kKindSolidE: {
      const TJwwEntSldC& e = Written(d, kind, d.EntSldE[no], o);
      d.S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
      break;
    }
    case kKindSolidO: {
      const TJwwEntSldD& e = Written(d, kind, d.EntSldO[no], o);
      d.S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
      break;
    }
    case kKindSolidG: {
      const TJwwEntSldD& e = Written(d, kind, d.EntSldG[no], o);
      d.S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
      break;
    }
    default:
      break;
  }
}

}  // namespace reemit
