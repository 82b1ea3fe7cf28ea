// Directions of tangents from a point, as the tests and the benchmark of the
// common-tangent search compare them: the direction from the point to a
// contact, reduced below a half turn.
#pragma once

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/tangents_from_point.h"

// Direction (radians, 0 <= d < pi) from (px, py) to (x, y).
inline double HalfTurnDirection(double px, double py, double x, double y) {
  const double d = VectorAngle(x - px, y - py);
  return d >= kPi ? d - kPi : d;
}

// The directions from (px, py) to the first and the second contact.
inline double FirstContactDirection(double px, double py, const TContacts& k) {
  return HalfTurnDirection(px, py, k.t1x, k.t1y);
}
inline double SecondContactDirection(double px, double py, const TContacts& k) {
  return HalfTurnDirection(px, py, k.t2x, k.t2y);
}
