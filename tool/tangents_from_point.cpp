// Mode 3: the two tangents from indicated point 2 to the picked curve, a
// circle's oriented by its radius turned 90 degrees, an ellipse's by point ->
// contact. A point inside or on the curve gets nothing but "bz".
#include <cmath>
#include <optional>
#include <utility>

#include "tool/Unit1.h"
#include "tool/picked_curves.h"
#include "tool/tangent_line.h"
#include "util/MyFunc.h"
#include "util/tolerances.h"

namespace {

using TangentPair = std::pair<TSegment, TSegment>;

// The contacts are where the circle meets the circle about P whose radius is
// the tangent length.
std::optional<TangentPair> CircleTangentsFrom(const TCurve& c, double px,
                                              double py, double reach) {
  const double d = PointDistance(c.cx, c.cy, px, py);
  const double sq = d * d - c.r * c.r;
  if (sq <= kDrawTol) return std::nullopt;  // the point is on the circle or inside
  double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
  if (CircleIntersect(c.cx, c.cy, c.r, px, py, std::sqrt(sq), t1x, t1y, t2x,
                      t2y) != 2) {
    return std::nullopt;
  }
  const double th1 = VectorAngle(t1x - c.cx, t1y - c.cy) + kPi / 2;
  const double th2 = VectorAngle(t2x - c.cx, t2y - c.cy) + kPi / 2;
  return TangentPair{TangentSegment(t1x, t1y, reach, th1, th1 + kPi),
                     TangentSegment(t2x, t2y, reach, th2, th2 + kPi)};
}

std::optional<TangentPair> EllipseTangentsFrom(const TCurve& c, double px,
                                               double py, double reach) {
  TContacts k;
  if (!EllipseTangentsFromPoint(c.cx, c.cy, c.r, c.he, DegToRad(c.ka), px, py,
                                k)) {
    return std::nullopt;
  }
  const double th1 = VectorAngle(k.t1x - px, k.t1y - py);
  const double th2 = VectorAngle(k.t2x - px, k.t2y - py);
  return TangentPair{TangentSegment(k.t1x, k.t1y, reach, th1, th1 + kPi),
                     TangentSegment(k.t2x, k.t2y, reach, th2, th2 + kPi)};
}

}  // namespace

void TForm1::TangentsFromIndicatedPoint() {
  TCurve c;
  if (!FirstPickedCurve(*JG, c) || !IsUsableCurve(c)) return;
  JG->S_Zusun();
  const TJwwIndPoint& p = JG->IPoints[2];  // flg is not tested: (0, 0)
  const std::optional<TangentPair> lines =
      IsCircular(c) ? CircleTangentsFrom(c, p.x, p.y, Reach())
                    : EllipseTangentsFrom(c, p.x, p.y, Reach());
  if (!lines) return;
  SendDialogPenState();
  SendSegment(lines->first);
  SendSegment(lines->second);
}
