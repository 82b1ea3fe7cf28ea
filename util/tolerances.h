// The tolerances and grids of the whole system, each named once with the
// reason for its value. Constructions, geometry helpers and the exchange
// rules take them from here; no other file writes such a number bare.
//
// Each is compared with a quantity of its own dimension, and each says
// whether it is absolute (a fixed length or angle) or relative (a fraction of
// the size of what is compared, so that a drawing scaled by any factor is
// judged alike: a curve of radius 1e-4 and one of 1e7 are "on", "touching",
// "concentric" or "identical" under the same conditions).
#pragma once

#include <cmath>

// Absolute, in drawing units (or degrees, or a ratio): equal reals,
// coincident points, zero radii and flatness, snapped angles. The host's own
// drawing tolerance, so the tool calls equal what the host draws as one.
inline constexpr double kDrawTol = 1e-10;

// Absolute: the grid that lengths and the intermediate values of circle
// intersection are rounded to, so that a touching pair stays touching after
// rounding.
inline constexpr double kRoundingGrid = 1e-10;

// Absolute, a length: a vector shorter than this in both parts has no
// direction (VectorAngle); far below the drawing tolerance, so that tiny
// true vectors keep theirs.
inline constexpr double kZeroVector = 1e-14;

// Relative: the largest relative spacing of reals printed with 15
// significant digits (one unit of the 15th digit of 1.00...): two values
// further apart than this times the larger never print alike.
inline constexpr double kPrintedSpacing = 1e-14;

// Absolute: solid corners the reader takes as one; tighter than the drawing
// tolerance, because the reader must tell a triangle from a quadrilateral
// whose corners the host keeps apart, while the output commands merge
// corners the host would draw as one point.
inline constexpr double kSolidCornerTol = 1e-12;

// Relative to the largest value that entered a sum of a few products of
// doubles: its rounding, about 45 units in the last place of that value
// (coordinates far from the origin round their difference). A difference at
// or below this times that value is zero, so curves that touch within
// rounding have one touching tangent, not none or two, and identical curves
// are identical; a point on an ellipse's evolute within rounding has one
// double foot of its normals, not none or two, and two feet as far from
// the point within rounding are equally far.
inline constexpr double kTouchRounding = 1e-14;

// Relative to the curve's size: a point whose distance from a circle or
// ellipse, measured along the ray from its centre, is at most this fraction
// of the curve's radius in that direction lies on the curve (in the frame
// where the curve is the unit circle, |h - 1| at most this, h the point's
// distance from the centre). Relative, so that a hole of 1e-4 and a circle
// of 1e7 are alike; a hundred times the rounding of the numbers
// (kTouchRounding), so that a point the host computed on the curve and wrote
// with 15 digits stays on it; and far below what a user can indicate: a point
// 1e-12 r beside a circle has tangents that meet it 1e-6 radians apart.
inline constexpr double kOnCurve = 1e-12;

// Absolute, an angle: mismatch (degrees) between a curve's tangent and a
// candidate line at which the common-tangent search has found a common
// tangent.
inline constexpr double kTangentFound = 1e-10;

// Absolute, an angle: normal angles (radians) of common tangents closer than
// this name the same tangent; refined candidates agree with the tangent they
// found to about 1e-12, and a touching tangent, which the search reaches
// only to the square root of the rounding, to about 1e-8.
inline constexpr double kSameTangent = 1e-6;

// Absolute, an angle: the farthest (radians) the polish may turn a common
// tangent: far above the error of the search's zeros and of the closed form
// (the rounding of F over its slope, about 1e-10 for curves nearly
// identical to 1e-6) and far below the distance at which tangents count as
// one (kSameTangent).
inline constexpr double kPolishTurn = 1e-7;

// Absolute, an angle: neighbouring zeros of a common-tangent function
// (radians) further apart than this are two tangents without further test;
// closer ones are one touching tangent when the function stays within
// rounding between them.
// Rounding splits a double zero into two about the square root of the
// rounding apart (near 1e-8).
inline constexpr double kSplitZeroSpan = 0.1;

// Absolute, an angle: a line direction (radians) within this of a half turn
// is taken as 0, so that a nearly horizontal line always starts at the same
// end.
inline constexpr double kHalfTurnSnap = 1e-10;

// Relative to the size of the picks (their largest centre coordinate plus
// their largest semi-axis): a curve whose enclosing circle stays this far
// inside the polygon of points sampled on all the picked curves lies inside
// their belt and is left out before the belt's tangents are solved. Far
// above the rounding of the sampled points and of the polygon's edges (a
// few units in the last place), so that no curve that reaches the belt is
// left out; it only saves work, every curve it keeps is judged exactly.
inline constexpr double kBeltScreenMargin = 1e-12;

// Relative, as a multiple of kTouchRounding times the pair's PairMagnitude:
// two curves whose centres or larger semi-axes differ by more than this are
// apart without the exact test of coinciding curves, which allows a few
// times less, so that the quick test never parts curves the exact one joins.
inline constexpr double kMayCoincideRoundings = 16;

// v rounded half up (towards +infinity at a tie, for either sign) to a
// multiple of kRoundingGrid: -0.7 grid rounds to -1 grid, not to 0, so a
// negative value keeps its sign as a positive one does. In floating point
// throughout: v / kRoundingGrid exceeds any 64-bit integer on ordinary
// drawings (~7e10 for the Heron product of a 300 mm circle and a point 1.8 m
// away). An overflowing quotient gives an infinite result.
inline double RoundToGrid(double v) {
  return kRoundingGrid * std::floor(v / kRoundingGrid + 0.5);
}
