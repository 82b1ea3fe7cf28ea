// Curve geometry shared by the tangent constructions: tangents from a point
// to an ellipse and the common tangents of two curves. Pure functions of
// their arguments; the form writes their results through the exchange
// library.
#pragma once

#include <vector>

// A circle or ellipse: centre, radius along its own x axis, flatness (ratio
// of the other semi-axis to r; 1 for a circle) and tilt in degrees.
struct TCurve {
  double cx = 0, cy = 0, r = 0, he = 1, ka = 0;
};

// True when every value is finite and the radius and flatness lie above the
// drawing tolerance (1e-10), at or below which the writer draws no circle
// either: constructions on other curves divide by zero or draw from a point.
bool IsUsableCurve(const TCurve& curve);

// True when the flatness is 1 within 1e-10: the tilt then plays no part.
bool IsCircular(const TCurve& curve);

// A line to draw, written from (x1, y1) to (x2, y2).
struct TSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The two points of contact of the tangents from (px, py) to an ellipse,
// their parameter angles (radians) and the directions from the point to
// each, reduced below pi.
struct TContacts {
  double t1x = 0, t1y = 0, alpha = 0, d1 = 0;
  double t2x = 0, t2y = 0, beta = 0, d2 = 0;
};

// Tangents from (px, py) to the ellipse (ka in radians). Returns false, and
// leaves out untouched, when the point is the centre or inside the curve,
// when rounding leaves no pair of contacts, and for non-finite arguments.
// The first contact lies clockwise of the point's direction from the centre
// (in the ellipse's unit-circle frame) when the point is on the positive side
// of the ellipse's own x axis, counterclockwise otherwise.
bool EllipseTangentsFromPoint(double cx, double cy, double r, double he,
                              double ka, double px, double py, TContacts& out);

// The common tangents of two curves, each centred on its point of contact
// with curve 1 (for circles: the curve that ends up first) and reaching
// `reach` to either side, in drawing order. Circle pairs: outer tangents
// then inner ones, each pair turned + then -. Pairs with an elliptic curve:
// every common tangent once (up to four), each started from the end in its
// direction reduced to 0 ... pi; first those the search's candidates find,
// in the candidates' order, then the rest by the angle of their normal on
// curve 1. No lines for a curve that is not usable (IsUsableCurve), a
// non-finite reach, or coincident ellipses.
std::vector<TSegment> CommonTangentLines(const TCurve& c1, const TCurve& c2,
                                         double reach);
