// The normals of a circle or ellipse through a point: the lines through the
// point that meet the curve at right angles, each at its foot, drawn as the
// segment from the point to the foot.
#pragma once

#include <vector>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

// Every normal of the curve (its points only: a negative flatness gives the
// mirrored ellipse's; a circle is taken as exactly round) through
// (px, py), each as the segment from the point to its foot and as the
// normal's line (a TTangentSegment whose "contact" is the foot), centred on
// the foot, its first end outside the curve. A circle has two, the feet on
// the line through its centre; an ellipse two to four, four when the point
// lies inside its evolute; where the point lies on the evolute within the
// rounding of its numbers, two feet are one and it is given once. Nearest
// foot first; feet equally far within that rounding in the order of their
// directions from the curve's centre, counterclockwise from the x axis
// (0 to 360 degrees). Where the point lies on the curve (PlaceOf), its
// nearest foot is the point itself: that normal's segment has no length
// (both ends are the point), so that its line is drawn instead.
// Each foot is found in doubles, polished in double-double (Newton steps on
// the equation of the foot, kept only where they lower its mismatch and
// stay with their own foot) and rounded once, so that it is exact to the
// last digits. Empty for a point at a circle's centre (within rounding),
// where every line through it is a normal, and for numbers that are not
// finite; feet whose double-double values overflow (magnitudes above about
// 1e290) are left out. REQUIRES: IsUsableCurve(curve).
std::vector<TTangentSegment> NormalsFromPoint(const TCurve& curve, double px,
                                              double py);
