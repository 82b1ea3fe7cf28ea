// Where the normals from a point meet an ellipse, as parameter angles found
// in doubles, in the frame where the question is simplest: the ellipse
// centred, its major axis along x, its semi-axes 1 and sqrt(1 - e), the
// point (x, y) in the closed first quadrant (the other quadrants follow by
// symmetry). The normal at the curve's point of parameter angle t passes
// through the point where
//   G(t) = e sin t cos t - x sin t + y cos t
// vanishes. G / (sin t cos t) = e - x / cos t + y / sin t falls through the
// open first quadrant and rises through the third, where each holds at most
// one foot (the nearest and the farthest), is positive in the second, and
// is concave in the fourth, which holds two feet where its maximum is
// positive (the point lies inside the evolute), one double foot where it is
// zero (on the evolute), and none otherwise. A point on an axis adds the
// feet at the axis' ends.
#pragma once

#include <vector>

// A foot: its parameter angle t (radians, -pi < t <= pi), the interval
// around it (centre and half width, radians) that holds no other foot, and
// whether it is two feet in one, the point lying on the evolute within
// rounding (a double zero of G, where the maximum of G / (sin t cos t) in
// the fourth quadrant is zero).
struct TFootAngle {
  double t = 0;
  double centre = 0, halfWidth = 0;
  bool merged = false;
};

// Every foot, each once. `zero` is the rounding of x, y and e: a value of
// G / (sin t cos t) at an end of a quadrant or at its maximum within it
// within `zero` of zero is zero, a double foot (or, for a point on an axis
// at a cusp of the evolute, (e, 0) or (0, e), a triple one), counted once.
// REQUIRES: 0 < e <= 1, x >= 0, y >= 0, zero >= 0, all finite.
std::vector<TFootAngle> FootAngles(double e, double x, double y, double zero);
