// Tangents chosen by an angle: the tangent at a point of the curve given by
// its angle, and the two tangents that run in a given direction. Both are
// found in doubles; angles of any size are first reduced by whole turns in
// degrees, so that every finite angle gives its tangent.
#pragma once

#include <array>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

// The tangent at the point of angle deg (degrees): on a circle the polar
// angle from the centre, on an ellipse the parameter angle in its own frame
// (mirrored with a negative flatness, as the host addresses that curve's
// points). A circle's line runs from the end at deg + 90 degrees; an
// ellipse's from the end opposite to the curve's travel (for a positive
// flatness). REQUIRES: IsUsableCurve(curve); deg finite.
TTangentLine TangentLineAt(const TCurve& curve, double deg);

// The two tangents that run in direction deg (degrees, in the drawing's
// frame), both written from the end in direction deg. A circle's first
// contact lies at the polar angle deg - 90; an ellipse's at the parameter
// angle v = atan(-he / tan u), u being the direction in the ellipse's own
// frame (v = -90, 0, 90, 0 degrees for u = 0, 90, 180, 270), the second
// opposite it. REQUIRES: IsUsableCurve(curve); deg finite.
std::array<TTangentLine, 2> TangentLinesInDirection(const TCurve& curve,
                                                    double deg);
