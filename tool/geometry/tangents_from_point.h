// The tangents from a point to a circle or ellipse: where they touch it,
// and the lines and segments the tool draws along them.
#pragma once

#include <array>
#include <optional>

#include "tool/geometry/curve.h"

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

// A tangent as the tool draws it: its point of contact and its line,
// centred on the contact and reaching `reach` to either side.
struct TTangent {
  double x = 0, y = 0;
  TSegment line;
};

// The two tangents from (px, py) to the curve (its points only: a negative
// flatness gives the mirrored ellipse's tangents). A circle's lines run from
// the end at their contact's polar angle + 90 degrees, the first contact
// lying left of the direction from the point to the centre; an ellipse's
// from the end in the direction point -> contact, the contacts in the order
// of EllipseTangentsFromPoint. Nothing for a point that does not lie outside
// the curve (LiesOutside) or when rounding leaves no pair of contacts.
// REQUIRES: IsUsableCurve(curve).
std::optional<std::array<TTangent, 2>> TangentsFromPoint(const TCurve& curve,
                                                         double px, double py,
                                                         double reach);

// The tangents of TangentsFromPoint, the same two in the same order, each
// as the segment from (px, py) to its contact, with its line of
// TangentsFromPoint. The contact is polished in double-double (Newton steps
// on the tangent's normal), so that it lies on the curve to the last
// digits; a circle is taken as exactly round, as TangentsFromPoint takes it. Nothing where
// TangentsFromPoint gives nothing. REQUIRES: IsUsableCurve(curve).
std::optional<std::array<TTangentSegment, 2>> TangentSegmentsFromPoint(
    const TCurve& curve, double px, double py, double reach);
