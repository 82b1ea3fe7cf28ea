// Tangent lines from their contacts and directions: one sum per end, in the
// precision of the tangent.
#include "tool/geometry/tangent_line.h"

#include "util/portable_trig.h"

namespace {

using dd::TDd;

// contact + reach * u, in the arithmetic of Real (double or double-double):
// for doubles the product is rounded before the sum, as the tangents by
// angle have always been drawn.
template <class Real>
Real End(const Real& contact, const Real& u, double reach) {
  return contact + u * reach;
}

double Rounded(double v) { return v; }
double Rounded(const TDd& v) { return dd::ToDouble(v); }

template <class Real>
TSegment Ends(const Real& x, const Real& y, const Real& u1x, const Real& u1y,
              const Real& u2x, const Real& u2y, double reach) {
  return TSegment{Rounded(End(x, u1x, reach)), Rounded(End(y, u1y, reach)),
                  Rounded(End(x, u2x, reach)), Rounded(End(y, u2y, reach))};
}

}  // namespace

TTangentLine TangentLineInDoubles(double x, double y, double dir1, double dir2) {
  double s1 = 0, c1 = 1, s2 = 0, c2 = 1;
  PortableSinCos(dir1, s1, c1);
  PortableSinCos(dir2, s2, c2);
  return TTangentLine{{x, 0}, {y, 0}, {c1, 0}, {s1, 0}, {c2, 0}, {s2, 0}, true};
}

TTangentLine TangentLineAlong(const TDd& x, const TDd& y, const TDd& ux,
                              const TDd& uy) {
  return TTangentLine{x, y, ux, uy, -ux, -uy, false};
}

TSegment LineOf(const TTangentLine& t, double reach) {
  if (!t.inDoubles) {
    const TSegment s = Ends(t.x, t.y, t.u1x, t.u1y, t.u2x, t.u2y, reach);
    if (IsFinite(s)) return s;
  }
  return Ends(t.x.hi, t.y.hi, t.u1x.hi, t.u1y.hi, t.u2x.hi, t.u2y.hi, reach);
}
