// A tangent as every construction finds it, its point of contact and the
// directions of its two ends, and the one place where it becomes the line
// the tool draws: centred on the contact, reaching the same distance to
// either side.
#pragma once

#include "tool/geometry/curve.h"
#include "tool/geometry/double_double.h"

// A tangent line: its point of contact (x, y) and the unit directions from
// it to the end written first (u1) and to the other end (u2), in the
// precision the construction found them. Constructions that polish their
// contacts carry double-double values, and u2 is -u1; those that work in
// doubles (the tangents by angle) carry doubles (every lo part 0), their two
// directions from the sines and cosines of two angles, which round
// independently and decide the last digits written.
struct TTangentLine {
  dd::TDd x, y;
  dd::TDd u1x, u1y, u2x, u2y;
  bool inDoubles = false;  // the ends are summed in doubles, as found
};

// The tangent touching at (x, y) whose ends lie in the directions dir1 and
// dir2 (radians), in doubles.
TTangentLine TangentLineInDoubles(double x, double y, double dir1, double dir2);

// The tangent touching at (x, y) that runs along the unit vector (ux, uy),
// its first end in that direction, in double-double.
TTangentLine TangentLineAlong(const dd::TDd& x, const dd::TDd& y,
                              const dd::TDd& ux, const dd::TDd& uy);

// The line the tool draws for t: from the contact plus reach times u1 to the
// contact plus reach times u2. Each end is computed in the tangent's
// precision and rounded once: in double-double for polished contacts, so
// that the printed line touches the curve to its last digits at any reach;
// in doubles for a tangent found in doubles. Where double-double overflows
// (magnitudes above about 1e290) the ends are summed in doubles instead.
// Ends that overflow even so are not finite (IsFinite): no drawing.
TSegment LineOf(const TTangentLine& t, double reach);

// A tangent to be drawn as the segment between its ends (a point and its
// contact, or its two contacts), with its line, drawn instead where the
// segment has no length once written.
struct TTangentSegment {
  TSegment segment;
  TTangentLine line;
};
