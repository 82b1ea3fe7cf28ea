// Picks the circles and arcs the tangent constructions work on.
#include "tool/picked_curves.h"

namespace {

TCurve CurveOf(const TJwwEntCircle& c) { return TCurve{c.cx, c.cy, c.cr, 1, 0}; }

// Only centre, radius, flatness and tilt are carried over, so tangents are those of the whole
// ellipse.
TCurve CurveOf(const TJwwEntArc& a) {
  return TCurve{a.cx, a.cy, a.cr, a.he, a.ka};
}

}  // namespace

bool FirstPickedCurve(const TJGdata& jg, TCurve& curve) {
  if (jg.EntCircN >= 1) {
    curve = CurveOf(jg.EntCirc[0]);
  } else if (jg.EntArcN >= 1) {
    curve = CurveOf(jg.EntArc[0]);
  } else {
    // The caller's curve stays untouched here.
    return false;
  }
  return true;
}

bool PickedCurvePair(const TJGdata& jg, TCurve& c1, TCurve& c2) {
  // This total makes index 1 valid below: with no arcs there are at least two circles, and vice
  // versa.
  if (jg.EntCircN + jg.EntArcN < 2) return false;
  if (jg.EntArcN == 0) {
    c1 = CurveOf(jg.EntCirc[0]);
    c2 = CurveOf(jg.EntCirc[1]);
  } else if (jg.EntCircN == 0) {
    c1 = CurveOf(jg.EntArc[0]);
    c2 = CurveOf(jg.EntArc[1]);
  } else {
    // Three circles and one arc still pair circle 0 with arc 0.
    c1 = CurveOf(jg.EntCirc[0]);
    c2 = CurveOf(jg.EntArc[0]);
  }
  return true;
}
