// Picks the circles and arcs the tangent constructions work on.
#include "tool/form/picked_curves.h"

namespace {

TCurve CurveOf(const TJwwEntCircle& c) { return TCurve{c.cx, c.cy, c.cr, 1, 0}; }

TCurve CurveOf(const TJwwEntArc& a) {
  return TCurve{a.cx, a.cy, a.cr, a.he, a.ka};
}

}  // namespace

std::optional<TCurve> FirstPickedCurve(const TJGdata& jg) {
  if (jg.EntCircN >= 1) return CurveOf(jg.EntCirc[0]);
  if (jg.EntArcN >= 1) return CurveOf(jg.EntArc[0]);
  return std::nullopt;
}

std::optional<TCurvePair> PickedCurvePair(const TJGdata& jg) {
  if (jg.EntCircN + jg.EntArcN < 2) return std::nullopt;
  if (jg.EntArcN == 0) return TCurvePair{CurveOf(jg.EntCirc[0]), CurveOf(jg.EntCirc[1])};
  if (jg.EntCircN == 0) return TCurvePair{CurveOf(jg.EntArc[0]), CurveOf(jg.EntArc[1])};
  return TCurvePair{CurveOf(jg.EntCirc[0]), CurveOf(jg.EntArc[0])};
}
