// The convex hull of circles and ellipses as the curves a tight band runs
// along and the outer common tangents it crosses between them: the part of
// the belt (tool/geometry/belt.cpp) that finds them; not for the form.
#pragma once

#include <vector>

#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve.h"

// Where the band leaves curve `from` for curve `to` (indexes into the curves
// given): along their outer common tangent pairTangents[tangent], one of
// CommonTangentNormals(curves[min(from, to)], curves[max(from, to)]), the
// pair in index order.
struct THullStep {
  int from = 0, to = 0;
  std::vector<TCommonTangent> pairTangents;
  int tangent = 0;
};

// The hull: its steps in counter-clockwise order (each step's `to` is the
// next step's `from`, the last step's `to` the first's `from`), or, when one
// curve holds all the others, no steps and that curve as `whole`. Neither
// (no steps, whole -1) only where the tangents the steps need were not
// found.
struct THull {
  std::vector<THullStep> steps;
  int whole = -1;
};

// The hull of the curves. Its support function, the largest offset
// h_k(phi) = n.C_k + w_k(phi) of the curves' tangents with outward normal
// n(phi), passes from one curve to another only at an outer common tangent
// of the two: between neighbouring outer tangents of all pairs one curve
// holds the largest offset, found at the middle. Where other curves come
// within rounding of it there (kTouchRounding of their PairMagnitude: curves
// that touch the band at one point, or that share its tangent with their
// neighbours), the curve is not told apart from them: the band passes from
// the curve held clearly before to the one held clearly after, along their
// own tangent, and the curves touching it on the way contribute no step.
// Curves well inside a polygon of points on the curves are left out before
// the pairs are solved (kBeltScreenMargin), and so is a curve that
// coincides with an earlier one (CurvesCoincide).
// REQUIRES: at least one curve; each usable (IsUsableCurve) with positive
// flatness and tilt reduced (WithReducedTilt).
THull ConvexHullOf(const std::vector<TCurve>& curves);
