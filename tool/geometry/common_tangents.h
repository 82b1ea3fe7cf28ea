// The common tangents of two curves (circles and ellipses): every line that
// touches both, each centred on its point of contact with curve 1 or drawn
// between its two points of contact.
#pragma once

#include <vector>

#include "tool/geometry/curve.h"

// The common tangents of two curves (their points only: a negative flatness
// gives the mirrored ellipse's tangents), each centred on its point of
// contact with curve 1 (for circles: the curve that ends up first) and
// reaching `reach` to either side, in drawing order. Circle pairs: outer
// tangents then inner ones, each pair turned + then -. Pairs with an
// elliptic curve: every common tangent once (up to four), each started from
// the end in its direction reduced to 0 ... pi; first those the search's
// candidates find, in the candidates' order, then the rest by the angle of
// their normal on curve 1. No lines for a curve that is not usable
// (IsUsableCurve), a non-finite reach, or coincident ellipses; a line whose
// numbers overflow is left out.
std::vector<TSegment> CommonTangentLines(const TCurve& c1, const TCurve& c2,
                                         double reach);

// The tangents of CommonTangentLines, the same ones in the same order, each
// as the segment from its contact with c1 to its contact with c2 (the
// curves as given, also for circle pairs), with its line of
// CommonTangentLines. Both contacts come from the polished tangent, each
// computed in double-double and rounded once, so that each end lies on its
// curve to the last digits. A tangent at a point where the curves touch
// (within rounding) has both contacts there: its segment is its line.
std::vector<TTangentSegment> CommonTangentSegments(const TCurve& c1,
                                                   const TCurve& c2,
                                                   double reach);
