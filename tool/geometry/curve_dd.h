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
void TiltCosSin(double deg, TDd& c, TDd& s);

// One curve in double-double: centre, semi-axes and axis direction.
struct TCurveDd {
  double cx = 0, cy = 0, a = 0;
  TDd b, cos, sin;
};

// The curve as given: a = r, b = r he exactly, the tilt's cosine and sine.
TCurveDd ToDd(const TCurve& c);

// A unit vector (a curve's outward normal, or a direction).
struct TNormal {
  TDd x, y;
};

// (x, y) divided by its length.
TNormal Normalized(TDd x, TDd y);

// The normal's components along the curve's axes (p along its own x axis),
// and w, the offset of its tangent with that outward normal from the centre.
void Support(const TCurveDd& k, const TNormal& n, TDd& p, TDd& q, TDd& w);

// The point of curve k whose outward normal is n.
void Contact(const TCurveDd& k, const TNormal& n, TDd& x, TDd& y);

// True when both parts are finite: where the splitting of a product
// overflows (magnitudes above about 1e290) they are not.
bool Finite(const TDd& v);

}  // namespace dd
