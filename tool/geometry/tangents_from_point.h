// The tangents from a point to a circle or ellipse: where they touch it,
// and the lines and segments the tool draws along them.
#pragma once

#include <array>
#include <optional>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

// The two points of contact of the tangents from a point to an ellipse and
// their parameter angles (radians).
struct TContacts {
  double t1x = 0, t1y = 0, alpha = 0;
  double t2x = 0, t2y = 0, beta = 0;
};

// Tangents from (px, py) to the ellipse (ka in radians), found in the
// ellipse's own frame scaled to the unit circle, where the tangent from a
// point at distance H touches at the polar angle of the point -/+
// arccos(1/H). Returns false, and leaves out untouched, when the point is
// the centre or inside the curve (H < 1), when rounding leaves no pair of
// contacts, and for non-finite arguments. The first contact lies clockwise
// of the point's direction from the centre (in the unit-circle frame) when
// the point is on the positive side of the ellipse's own x axis,
// counterclockwise otherwise.
bool EllipseTangentsFromPoint(double cx, double cy, double r, double he,
                              double ka, double px, double py, TContacts& out);

// The two tangents from (px, py) to the curve (its points only: a negative
// flatness gives the mirrored ellipse's tangents), each as its segment from
// the point to its contact and its line, centred on the contact. A circle's
// first contact lies left of the way from the point to the centre, and its
// lines run from the end at their contact's normal + 90 degrees; an
// ellipse's contacts come in the order of EllipseTangentsFromPoint, and its
// lines run from the end in the direction point -> contact. The contacts
// are polished in double-double (Newton steps on the tangent's normal), so
// that each lies on the curve, and each line passes through the point, to
// the last digits; a circle is taken as exactly round. Nothing for a point
// that does not lie outside the curve (LiesOutside) or when rounding leaves
// no pair of contacts. REQUIRES: IsUsableCurve(curve).
std::optional<std::array<TTangentSegment, 2>> TangentsFromPoint(
    const TCurve& curve, double px, double py);
