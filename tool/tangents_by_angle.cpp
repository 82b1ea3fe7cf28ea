// Modes 1 and 2: the tangent of the picked curve at the angle par, and the
// two tangents that run in the direction par from the drawing's axis angle.
// The pen state follows the geometry; the lines follow the pen state.
#include <cmath>

#include "tool/Unit1.h"
#include "tool/picked_curves.h"
#include "tool/tangent_line.h"
#include "util/MyFunc.h"
#include "util/portable_trig.h"

namespace {

// Mode 1 on a circle: the radius at angle a, the line perpendicular to it.
TSegment CircleTangentAt(const TCurve& c, double a, double reach) {
  const double px = c.cx + c.r * PortableCos(a);
  const double py = c.cy + c.r * PortableSin(a);
  return TangentSegment(px, py, reach, a + kPi / 2, a - kPi / 2);
}

// Mode 1 on an ellipse: par is the parameter angle of the point of contact.
TSegment EllipseTangentAt(const TCurve& c, double parDeg, double reach) {
  double px = 0, py = 0;
  EllipsePointDeg(c.cx, c.cy, c.r, c.he, c.ka, parDeg, px, py);
  const double m = EllipseTangentDirection(c.r, c.he, DegToRad(parDeg)) + DegToRad(c.ka);
  return TangentSegment(px, py, reach, m, m + kPi);
}

// Parameter angle of the ellipse point whose tangent runs in direction u
// (degrees, in the ellipse's own frame).
double ParameterForDirection(double u, double he) {
  if (SameReal(u, 0) || SameReal(u, 360)) return -kPi / 2;
  if (SameReal(u, 90)) return 0;
  if (SameReal(u, 180)) return kPi / 2;
  if (SameReal(u, 270)) return 0;
  return PortableAtan(-he / PortableTan(DegToRad(u)));
}

}  // namespace

void TForm1::TangentAtAngle() {
  TCurve c;
  if (!FirstPickedCurve(*JG, c) || !IsUsableCurve(c)) return;
  JG->S_Zusun();
  const TSegment line = IsCircular(c)
                            ? CircleTangentAt(c, DegToRad(par), Reach())
                            : EllipseTangentAt(c, par, Reach());
  SendDialogPenState();
  SendSegment(line);
}

void TForm1::TangentsInDirection() {
  TCurve c;
  if (!FirstPickedCurve(*JG, c) || !IsUsableCurve(c)) return;
  JG->S_Zusun();
  const double a = DegToRad(par + JG->Jikukaku);
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  if (IsCircular(c)) {
    p1x = c.cx + c.r * PortableCos(a - kPi / 2);
    p1y = c.cy + c.r * PortableSin(a - kPi / 2);
    p2x = c.cx + c.r * PortableCos(a + kPi / 2);
    p2y = c.cy + c.r * PortableSin(a + kPi / 2);
  } else {
    const double u = NormalizeDeg(par + JG->Jikukaku - c.ka);
    const double v = ParameterForDirection(u, c.he);
    const double ka = DegToRad(c.ka);
    EllipsePoint(c.cx, c.cy, c.r, c.he, ka, v, p1x, p1y);
    EllipsePoint(c.cx, c.cy, c.r, c.he, ka, v + kPi, p2x, p2y);
  }
  SendDialogPenState();
  SendSegment(TangentSegment(p1x, p1y, Reach(), a, a + kPi));
  SendSegment(TangentSegment(p2x, p2y, Reach(), a, a + kPi));
}
