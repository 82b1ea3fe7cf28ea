// The tolerances and grids of the whole system, each named once with the
// reason for its value. Constructions, geometry helpers and the exchange
// rules take them from here; no other file writes such a number bare.
#pragma once

#include <cmath>

// Equal reals, coincident points, zero radii and flatness, snapped angles:
// the host's own drawing tolerance, so the tool calls equal what the host
// draws as one.
inline constexpr double kDrawTol = 1e-10;

// The grid that lengths and the intermediate values of circle intersection
// are rounded to, so that a touching pair stays touching after rounding.
inline constexpr double kRoundingGrid = 1e-10;

// A vector shorter than this in both parts has no direction (VectorAngle):
// far below the drawing tolerance, so that tiny true vectors keep theirs.
inline constexpr double kZeroVector = 1e-14;

// The largest relative spacing of reals printed with 15 significant digits
// (one unit of the 15th digit of 1.00...): two values further apart than
// this times the larger never print alike.
inline constexpr double kPrintedSpacing = 1e-14;

// Solid corners the reader takes as one: tighter than the drawing
// tolerance, because the reader must tell a triangle from a quadrilateral
// whose corners the host keeps apart, while the output commands merge
// corners the host would draw as one point.
inline constexpr double kSolidCornerTol = 1e-12;

// Relative rounding of a sum of a few products of doubles, about 45 units in
// the last place of the largest value that entered it (coordinates far from
// the origin round their difference): a difference at or below this times
// that value is zero, so curves that touch within rounding have one touching
// tangent, not none or two.
inline constexpr double kTouchRounding = 1e-14;

// Mismatch (degrees) between a curve's tangent and a candidate line at which
// the common-tangent search has found a common tangent.
inline constexpr double kTangentFound = 1e-10;

// Normal angles (radians) of common tangents closer than this name the same
// tangent; refined candidates agree with the tangent they found to about
// 1e-12, and a touching tangent, which the search reaches only to the square
// root of the rounding, to about 1e-8.
inline constexpr double kSameTangent = 1e-6;

// The farthest (radians) the polish may turn a common tangent: far above the
// error of the search's zeros and of the closed form (the rounding of F over
// its slope, about 1e-10 for curves nearly identical to 1e-6) and far below
// the distance at which tangents count as one (kSameTangent).
inline constexpr double kPolishTurn = 1e-7;

// Neighbouring zeros of a common-tangent function (radians) further apart
// than this are two tangents without further test; closer ones are one
// touching tangent when the function stays within rounding between them.
// Rounding splits a double zero into two about the square root of the
// rounding apart (near 1e-8).
inline constexpr double kSplitZeroSpan = 0.1;

// A line direction (radians) within this of a half turn is taken as 0, so
// that a nearly horizontal line always starts at the same end.
inline constexpr double kHalfTurnSnap = 1e-10;

// v rounded half up (for positive v) to a multiple of kRoundingGrid. In
// floating point throughout: v / kRoundingGrid exceeds any 64-bit integer on
// ordinary drawings (~7e10 for the Heron product of a 300 mm circle and a
// point 1.8 m away). An overflowing quotient gives an infinite result.
inline double RoundToGrid(double v) {
  return kRoundingGrid * std::trunc(v / kRoundingGrid + 0.5);
}
