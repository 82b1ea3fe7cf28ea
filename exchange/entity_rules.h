// When an entity can be drawn, one rule each, shared by the entity commands
// (which write nothing for a degenerate entity) and the builders (which
// store nothing): coincident points, zero vectors, radii and flatness at the
// drawing tolerance, rings, how a four-corner solid merges coincident
// corners, and the values marks and round solids accept. An arc flattened
// to nothing is a line segment to the host: S_Arc writes nothing for it and
// A_Arc adds nothing. Internal to exchange/.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "JwwGaibu/MyFunc.h"
#include "exchange/defaults.h"
#include "exchange/line_fields.h"
#include "util/tolerances.h"

namespace entity_rules {

// Both coordinate differences strictly below the tolerance.
inline bool Coincide(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) < kDrawTol && std::fabs(y1 - y2) < kDrawTol;
}

// What the writer must also take as one point: coordinates that differ
// by more than the tolerance yet are written alike, each in its form, so
// that the host would read one point twice. With 15 significant digits
// only coordinates of 1e4 and more can be; written exactly, only equal
// ones are. The texts are compared only where the relative difference is
// small enough for that (which holds for one text of each form, too).
inline bool SameOnceWritten(double a, double b, TRealForm form_a = TRealForm::kRounded,
                            TRealForm form_b = TRealForm::kRounded) {
  if (a == b) return true;  // every line parallel to an axis: no formatting
  if (form_a == TRealForm::kExact && form_b == TRealForm::kExact) return false;
  if (std::fabs(a - b) > kPrintedSpacing * std::fmax(std::fabs(a), std::fabs(b))) return false;
  return exchange_line::WrittenText(a, form_a) == exchange_line::WrittenText(b, form_b);
}
// Point 1 written in form1, point 2 in form2.
inline bool CoincideOnceWritten(double x1, double y1, double x2, double y2, TRealForm form1,
                                TRealForm form2) {
  return Coincide(x1, y1, x2, y2) ||
         (SameOnceWritten(x1, x2, form1, form2) && SameOnceWritten(y1, y2, form1, form2));
}
inline bool CoincideOnceWritten(double x1, double y1, double x2, double y2) {
  return CoincideOnceWritten(x1, y1, x2, y2, TRealForm::kRounded, TRealForm::kRounded);
}

using PointTest = bool (*)(double, double, double, double);

// How the writer tells the points of one entity apart when it writes them
// all in form: written exactly, two points are one only where they
// coincide.
inline PointTest WrittenAlike(TRealForm form) {
  if (form == TRealForm::kExact) return Coincide;
  return CoincideOnceWritten;
}

// Both parts at most the tolerance.
inline bool ZeroVector(double x, double y) {
  return std::fabs(x) <= kDrawTol && std::fabs(y) <= kDrawTol;
}

// Negative radii count as zero too.
inline bool ZeroRadius(double r) { return r <= kDrawTol; }

inline bool ZeroFlatness(double h) { return std::fabs(h) <= kDrawTol; }

// A triangle with two corners on each other (same: Coincide or, for the
// writer, CoincideOnceWritten).
inline bool DegenerateTriangle(double x1, double y1, double x2, double y2, double x3,
                               double y3, PointTest same = Coincide) {
  return same(x1, y1, x2, y2) || same(x2, y2, x3, y3) || same(x3, y3, x1, y1);
}

// A ring needs both radii, a flatness, and an inner radius clearly below
// the outer one.
inline bool DegenerateRing(double r, double h, double ri) {
  return ZeroRadius(r) || ZeroRadius(ri) || ri >= r - kDrawTol || ZeroFlatness(h);
}

// A text of spaces only (any kind, see StripSpaces) is no text.
inline bool IsBlank(std::u16string_view text) { return StripSpaces(text).empty(); }

// Mark codes run from -7 to 11; any other is the default -3. A size factor
// of zero is 1.
inline int32_t MarkCode(int32_t cod) { return cod < -7 || cod > 11 ? -3 : cod; }
inline double MarkSize(double bai) { return std::fabs(bai) <= kDrawTol ? 1.0 : bai; }

// The codes a circular solid ("sc": 0, 5, 100, -1) and an elliptic one
// ("se": 0, 100) accept; a solid with another code is not drawn.
inline bool IsSolidCCode(int32_t cod) {
  return cod == 0 || cod == 5 || cod == 100 || cod == -1;
}
inline bool IsSolidDCode(int32_t cod) { return cod == 0 || cod == 100; }

// The corners a four-corner solid keeps once coincident corners merge, the
// first matching case deciding: 2 on 1 keeps 1 3 4; 3 on 1 (opposite
// corners) keeps none; 4 on 1 keeps 1 2 3; 3 on 2 keeps 1 2 4; 4 on 2
// (opposite) none; 4 on 3 keeps 1 2 3. Returns how many are kept (4, 3 or
// 0) and writes their indices (0 to 3), in order, to kept. same tells
// coincident corners, as for DegenerateTriangle.
inline int MergeCorners(const double (&x)[4], const double (&y)[4], int (&kept)[4],
                        PointTest same = Coincide) {
  struct Case {
    int a, b;        // these corners coincide
    int keep[3];     // then these remain; {-1} for none
  };
  static constexpr Case kCases[] = {
      {1, 0, {0, 2, 3}}, {2, 0, {-1}},      {3, 0, {0, 1, 2}},
      {2, 1, {0, 1, 3}}, {3, 1, {-1}},      {3, 2, {0, 1, 2}},
  };
  for (const Case& c : kCases) {
    if (!same(x[c.a], y[c.a], x[c.b], y[c.b])) continue;
    if (c.keep[0] < 0) return 0;
    for (int i = 0; i < 3; ++i) kept[i] = c.keep[i];
    return 3;
  }
  for (int i = 0; i < 4; ++i) kept[i] = i;
  return 4;
}

// How the reader reduces the corners of a received "sl" line of two, three
// or four corners (count), the first matching case deciding; two corners
// stay as they are. Not MergeCorners:
// a received line with a repeated corner is taken as the smaller solid it
// stands for, so that no distinct corner it gives is lost; a repeat of
// corner 4 or 3 marks a triangle, opposite corners included ("sl 0 0 1 0 0
// 0 0 1" is the triangle 1 2 4). The output commands see the same four
// corners as a quadrilateral folded flat and write nothing. Corners count
// as repeated at kSolidCornerTol, so that every corner pair the host keeps
// apart stays apart. Returns how many are kept (2, 3 or count) and their
// indices.
inline int ReadSolidCorners(const double (&x)[4], const double (&y)[4], int count,
                            int (&kept)[4]) {
  struct Case {
    int corners;     // the case applies to lines of this many corners
    int same[2][2];  // these pairs repeat a corner ({-1, -1}: no second pair)
    int keep[4];     // then these remain, -1 ending the list
  };
  static constexpr Case kCases[] = {
      {3, {{0, 1}, {-1, -1}}, {0, 2, -1}},    {3, {{1, 2}, {-1, -1}}, {0, 1, -1}},
      {4, {{0, 1}, {0, 2}}, {0, 3, -1}},      {4, {{1, 2}, {1, 3}}, {0, 1, -1}},
      {4, {{0, 1}, {2, 3}}, {0, 2, -1}},      {4, {{3, 0}, {-1, -1}}, {0, 1, 2, -1}},
      {4, {{3, 1}, {-1, -1}}, {0, 1, 2, -1}}, {4, {{3, 2}, {-1, -1}}, {0, 1, 2, -1}},
      {4, {{2, 0}, {-1, -1}}, {0, 1, 3, -1}}, {4, {{2, 1}, {-1, -1}}, {0, 1, 3, -1}},
      {4, {{1, 0}, {-1, -1}}, {0, 2, 3, -1}},
  };
  const auto repeated = [&](const int (&pair)[2]) {
    return pair[0] < 0 || (std::fabs(x[pair[0]] - x[pair[1]]) <= kSolidCornerTol &&
                           std::fabs(y[pair[0]] - y[pair[1]]) <= kSolidCornerTol);
  };
  for (const Case& c : kCases) {
    if (c.corners != count || !repeated(c.same[0]) || !repeated(c.same[1])) continue;
    int n = 0;
    for (; n < 4 && c.keep[n] >= 0; ++n) kept[n] = c.keep[n];
    return n;
  }
  for (int i = 0; i < count; ++i) kept[i] = i;
  return count;
}

// Whether each entity command writes its line: finite numbers and none of
// the degenerate cases above. The commands write nothing otherwise; the
// line edits refuse a pick that would be left out this way.
using exchange_line::AllFinite;

inline bool LineDrawn(double x1, double y1, double x2, double y2,
                      TRealForm form1 = TRealForm::kRounded,
                      TRealForm form2 = TRealForm::kRounded) {
  return AllFinite({x1, y1, x2, y2}) && !CoincideOnceWritten(x1, y1, x2, y2, form1, form2);
}
inline bool CircleDrawn(double x, double y, double r) {
  return AllFinite({x, y, r}) && !ZeroRadius(r);
}
inline bool ArcDrawn(double x, double y, double r, double sa, double ea, double h,
                     double ka) {
  return AllFinite({x, y, r, sa, ea, h, ka}) && !ZeroRadius(r) && !ZeroFlatness(h);
}
inline bool TextDrawn(double x1, double y1, double x2, double y2, std::u16string_view m) {
  return AllFinite({x1, y1, x2, y2}) && !ZeroVector(x2, y2) && !IsBlank(m);
}
// A dimension's text may be blank: its length stands in for it.
inline bool DimDrawn(double lx1, double ly1, double lx2, double ly2, double tx1,
                     double ty1, double tx2, double ty2,
                     TRealForm form = TRealForm::kRounded) {
  return LineDrawn(lx1, ly1, lx2, ly2, form, form) && AllFinite({tx1, ty1, tx2, ty2}) &&
         !ZeroVector(tx2, ty2);
}
// The text a dimension carries: its own, or for a blank one the length of
// its line as the host labels it, put into length_text. Empty (so that the
// dimension is left out) when the length overflows: no label would be true.
inline std::u16string_view DimensionText(std::u16string_view m, double lx1, double ly1,
                                         double lx2, double ly2,
                                         std::u16string& length_text) {
  if (!IsBlank(m)) return m;
  const double length = PointDistance(lx1, ly1, lx2, ly2);
  length_text.clear();
  if (std::isfinite(length)) length_text = exchange_line::DimensionLengthText(length);
  return length_text;
}
inline bool TriangleDrawn(double x1, double y1, double x2, double y2, double x3,
                          double y3, TRealForm form = TRealForm::kRounded) {
  return AllFinite({x1, y1, x2, y2, x3, y3}) &&
         !DegenerateTriangle(x1, y1, x2, y2, x3, y3, WrittenAlike(form));
}
// The four corners as they are: none merges with another.
inline bool QuadrilateralDrawnWhole(const double (&x)[4], const double (&y)[4],
                                    TRealForm form = TRealForm::kRounded) {
  int kept[4];
  return AllFinite({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]}) &&
         MergeCorners(x, y, kept, WrittenAlike(form)) == 4;
}
inline bool RoundDrawn(double x, double y, double r, double h, double ka, double sa,
                       double da) {
  return AllFinite({x, y, r, h, ka, sa, da}) && !ZeroRadius(r) && !ZeroFlatness(h);
}
inline bool RingDrawn(double x, double y, double r, double h, double ka, double sa,
                      double da, double ri) {
  return AllFinite({x, y, r, h, ka, sa, da, ri}) && !DegenerateRing(r, h, ri);
}

}  // namespace entity_rules
