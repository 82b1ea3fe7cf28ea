// Circles and ellipses as the tangent constructions take them, the lines
// they draw, and the tests every construction makes first. Pure functions
// of their arguments, shared by all the tangent constructions; nothing here
// knows the form or the exchange file.
#pragma once

// A circle or ellipse: centre, radius along its own x axis, flatness (ratio
// of the other semi-axis to r; 1 for a circle) and tilt in degrees. A
// negative flatness mirrors the curve in its own x axis: the same points as
// flatness |he|, the point of parameter angle t lying where |he| puts -t.
struct TCurve {
  double cx = 0, cy = 0, r = 0, he = 1, ka = 0;
};

// A line to draw, written from (x1, y1) to (x2, y2).
struct TSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The segment drawn the other way: from (x2, y2) to (x1, y1).
inline TSegment Reversed(const TSegment& s) { return {s.x2, s.y2, s.x1, s.y1}; }

// The circle of the curve's centre and radius, flatness 1 and tilt 0: how
// the constructions take a circular curve (IsCircular), exactly round, so
// that a flatness and a tilt within the drawing tolerance play no part.
inline TCurve ExactCircle(const TCurve& c) { return {c.cx, c.cy, c.r, 1, 0}; }

// How far a tangent line reaches to either side of its point of contact, in
// the file's units: the sheet's width plus its height (paper lengths), so
// that from any contact on the sheet it crosses the whole sheet, times
// `scale`, the file's length of one paper length: the scale of the layer
// group the line is drawn on, or 1 for a file of paper lengths. A scale that
// is not a finite positive number counts as 1. The sum of a sheet of size 0
// is 0: tangents of no length, which the writer does not draw.
double TangentReach(double sheetWidth, double sheetHeight, double scale);

// True when every value is finite and the radius and the size of the
// flatness lie above the drawing tolerance: the curves the writer draws
// (a negative flatness is the mirrored ellipse). Constructions on other
// curves divide by zero or draw from a point.
bool IsUsableCurve(const TCurve& curve);

// True when the flatness is 1 within the drawing tolerance: the tilt then
// plays no part.
bool IsCircular(const TCurve& curve);

// The same points with a flatness of |he|: for the constructions whose
// lines depend only on the curve's points (all but the tangent at a
// parameter angle).
TCurve Unmirrored(TCurve curve);

// Where a point lies against a curve. In the frame where the curve is the
// unit circle the point lies at distance h from the centre; it lies on the
// curve when |h - 1| is at most kOnCurve plus the rounding of its numbers
// (kTouchRounding times the largest coordinate, or r where that is more,
// over the smaller semi-axis), a tolerance relative to the curve's size, so
// that the same picture at any scale is judged alike. kNowhere for
// non-finite values.
enum class TPointPlace { kInside, kOn, kOutside, kNowhere };
// REQUIRES: IsUsableCurve(curve).
TPointPlace PlaceOf(const TCurve& curve, double px, double py);

// True when (px, py) lies outside the curve (PlaceOf): the tangents from a
// point on or inside the curve would coincide or not exist.
// REQUIRES: IsUsableCurve(curve).
bool LiesOutside(const TCurve& curve, double px, double py);

// deg reduced by whole turns to (-360, 360), exactly: angles far beyond a
// turn lose nothing before they become radians. Not finite stays not finite.
double ReducedDegrees(double deg);

// The same curve with its tilt reduced by whole turns (ReducedDegrees), so
// that every computation on it sees the same tilt.
TCurve WithReducedTilt(TCurve curve);

// True when every coordinate is finite: a segment whose numbers overflowed
// is no drawing.
bool IsFinite(const TSegment& s);

// True when both coordinate differences of the line's ends lie below the
// drawing tolerance, as the writer takes them for one point: a line of no
// length, which has no direction to edit along or to measure an angle from.
bool HasNoLength(const TSegment& line);

// Direction (radians, in the ellipse's own frame, not reduced) of the
// ellipse's tangent at the parameter angle t (radians), opposite to the
// curve's travel for a positive flatness. The vector keeps its cubic factors
// and order of products, which decide the last digits; where it falls under
// VectorAngle's zero-vector limit (radii of about 2e-5 and less) the same
// direction comes from the vector without the factor r^3 he.
double EllipseTangentDirection(double r, double he, double t);

// Angle (radians, not reduced) of the curve's outward normal at the point
// of parameter angle t (radians): the gradient of (x/r)^2 + (y/(r he))^2
// there points along (he cos t, sin t) in the curve's own frame.
double EllipseNormalAngle(const TCurve& curve, double t);

// The distance of two angles (radians) around the circle, 0 ... pi.
double TurnDistance(double a, double b);

// Line directions within kHalfTurnSnap of a half turn count as 0, so that a
// nearly horizontal line always starts at the same end: the direction dir
// (radians) reduced to (-kHalfTurnSnap, pi - kHalfTurnSnap], and the same
// test for a direction given as a vector (true when (dx, dy) already lies in
// that range, false when the line must be turned round).
double ReducedLineDirection(double dir);
bool InReducedHalfTurn(double dx, double dy);
