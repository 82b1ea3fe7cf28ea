// A circle or ellipse in double-double, for the constructions that give
// their points to the last digits: its axes' direction from the tilt in
// degrees, the offset of its tangent with a given outward normal (its
// support function) and the point where that tangent touches it.
#pragma once

#include "tool/geometry/curve.h"
#include "tool/geometry/double_double.h"

namespace dd {

// cos and sin of an angle given in degrees: reduced exactly to |x| <= 45
// degrees and a quadrant, then the series in double-double; whole quarter
// turns are exact.
// REQUIRES: deg finite (callers reduce it first: ReducedDegrees).
void TiltCosSin(double deg, TDd& c, TDd& s);

// One curve in double-double: centre, semi-axes and axis direction.
struct TCurveDd {
  double cx = 0, cy = 0, a = 0;
  TDd b, cos, sin;
};

// The curve as given: a = r, b = r he exactly (negative for a mirrored
// curve: PointAtParameter takes it so; Support and Contact need it
// positive, Unmirrored), the tilt's cosine and sine.
TCurveDd ToDd(const TCurve& c);

// A unit vector (a curve's outward normal, or a direction).
struct TNormal {
  TDd x, y;
};

// (x, y) divided by its length. The squares are taken as they are: callers
// scale x and y near 1 first (by a power of two, which is exact) where they
// may be far from it; (0, 0) gives no number (NaN).
TNormal Normalized(TDd x, TDd y);

// The normal's components along the curve's axes (p along its own x axis),
// and w, the offset of its tangent with that outward normal from the centre.
void Support(const TCurveDd& k, const TNormal& n, TDd& p, TDd& q, TDd& w);

// The point of curve k whose outward normal is n.
void Contact(const TCurveDd& k, const TNormal& n, TDd& x, TDd& y);

// The point of curve c at the parameter angle t_deg (degrees): the centre
// plus (r cos t, r he sin t) turned by the tilt, computed in double-double
// from the given numbers (a negative flatness as given) and rounded once;
// in doubles where double-double overflows.
void PointAtParameter(const TCurve& c, double t_deg, double& x, double& y);

// True when both parts are finite: where the splitting of a product
// overflows (magnitudes above about 1e290) they are not.
bool Finite(const TDd& v);

}  // namespace dd
