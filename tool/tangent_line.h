// A tangent as the tool draws it: a segment centred on its point of contact
// (px, py), reaching `reach` along the directions theta1 and theta2 (radians).
#pragma once

#include "tool/Tangents.h"
#include "util/MyFunc.h"
#include "util/portable_trig.h"

// Direction (radians, in the ellipse's own frame, not reduced) of the
// ellipse's tangent at the parameter angle t (radians), opposite to the
// curve's travel for a positive flatness. The vector keeps its cubic factors
// and order of products, which decide the last digits; for radii of about
// 1e-5 and below it falls under VectorAngle's zero-vector limit and the
// direction is 0.
inline double EllipseTangentDirection(double r, double he, double t) {
  return VectorAngle(r * r * (PortableSin(t) * (r * he)),
                     -r * r * he * he * (PortableCos(t) * r));
}

inline TSegment TangentSegment(double px, double py, double reach,
                               double theta1, double theta2) {
  double s1, c1, s2, c2;
  PortableSinCos(theta1, s1, c1);
  PortableSinCos(theta2, s2, c2);
  return TSegment{px + reach * c1, py + reach * s1, px + reach * c2,
                  py + reach * s2};
}
