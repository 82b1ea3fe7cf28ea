// The tangents of a curve that run at an angle to a picked line: the line's
// direction turned by the angle, and the two tangents of the curve in that
// direction, built in double-double so that each contact is exact to the
// last printed digit whatever the sizes.
#pragma once

#include <array>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

// The two tangents of the curve (its points only: a negative flatness gives
// the mirrored ellipse's tangents; a circle is taken as exactly round) that
// run in the direction of `line`, from (x1, y1) towards (x2, y2), turned
// counterclockwise by deg degrees, both written from the end in that
// direction as TangentLinesInDirection writes them. The first touches the
// curve on the right of that direction, the second on its left, on every
// curve (TangentLinesInDirection orders a circle's so, an ellipse's by its
// parameter angle). The
// direction comes from the line's exact differences and the turn's cosine
// and sine in double-double (a whole quarter turn exactly), each contact is
// the point of the curve whose outward normal is perpendicular to it, and
// LineOf rounds each end once. Where double-double overflows (magnitudes
// above about 1e290) the contacts are found in doubles.
// REQUIRES: IsUsableCurve(curve); !HasNoLength(line); deg finite.
std::array<TTangentLine, 2> TangentLinesAtAngleToLine(const TCurve& curve,
                                                      const TSegment& line,
                                                      double deg);
