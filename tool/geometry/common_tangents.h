// The common tangents of two curves (circles and ellipses): every line that
// touches both, each with its contacts on both curves.
#pragma once

#include <vector>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

// The common tangents of two curves (their points only: a negative flatness
// gives the mirrored ellipse's tangents), in drawing order, each once: its
// segment from its contact with c1 to its contact with c2 (the curves as
// given), and its line, centred on its contact with curve 1 (for circles:
// the larger, the second given at equal radii).
//
// Circle pairs: outer tangents then inner ones, each pair turned + then -
// about the line of the centres; each line from the end at its contact's
// normal + 90 degrees. Pairs with an elliptic curve: every common tangent
// (up to four), each line from the end in its direction reduced to 0 ... pi;
// first those the sampling search's candidates find, in the candidates'
// order, then the rest by the angle of their normal on curve 1.
//
// Both contacts come from the polished tangent, each computed in
// double-double and rounded once, so that each end lies on its curve to the
// last digits. Curves that touch (within rounding) have their touching
// tangent once, with both contacts at the touching point: its segment has no
// length. Nothing for a curve that is not usable (IsUsableCurve), for
// identical curves and for one curve inside the other.
std::vector<TTangentSegment> CommonTangentSegments(const TCurve& c1,
                                                   const TCurve& c2);

// The lines of CommonTangentSegments reaching `reach` to either side (LineOf),
// without those whose numbers overflow.
std::vector<TSegment> CommonTangentLines(const TCurve& c1, const TCurve& c2,
                                         double reach);
