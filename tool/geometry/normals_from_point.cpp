// Normals from a point: for a circle the two ends of the diameter through
// the point; for an ellipse the point taken into the frame of FootAngles
// (exactly: the differences in double-double, the axes swapped and the
// quadrant reflected without rounding, lengths scaled by a power of two),
// its feet found there in doubles, polished in double-double and taken back.
#include "tool/geometry/normals_from_point.h"

#include <cmath>
#include <cstddef>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve_dd.h"
#include "tool/geometry/double_double.h"
#include "tool/geometry/normal_feet.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

using dd::TDd;
using dd::TNormal;

// Newton steps on a foot found in doubles: its angle is off by a few units
// in the last place, more where two feet lie close (the point near the
// evolute); four steps take it to the rounding of a double-double.
constexpr int kFootNewtonSteps = 4;

TDd Abs(const TDd& v) { return v.hi < 0 ? -v : v; }

// The angle of (x, y) counter-clockwise from the x axis, 0 ... 2pi: the
// order of feet as far from the point.
double TurnFromXAxis(double x, double y) {
  const double angle = PortableAtan2(y, x);
  return angle < 0 ? angle + kTwoPi : angle;
}

// A foot in the drawing's frame: where it lies, the curve's outward normal
// there, how far it lies from the point and its direction from the centre
// (radians, 0 ... 2 pi), which order the feet.
struct TFoot {
  TDd x, y;
  TNormal n;
  double distance = 0, angle = 0;
};

// The point and the curve in the frame of FootAngles, in double-double.
// The curve's own frame, its axes swapped when the larger semi-axis is its
// y axis, the point reflected into the first quadrant, every length times
// 2^scale so that the major semi-axis lies in [1, 2).
class TFootFrame {
 public:
  TFootFrame(const TCurve& c, double px, double py)
      : k_(dd::ToDd(c)) {
    const TDd dx = dd::TwoSum(px, -c.cx), dy = dd::TwoSum(py, -c.cy);
    TDd u = dx * k_.cos + dy * k_.sin;
    TDd v = dy * k_.cos - dx * k_.sin;
    TDd a{k_.a, 0}, b = k_.b;
    swapped_ = b.hi > a.hi;
    if (swapped_) {
      // A quarter turn clockwise: the curve's y axis becomes the x axis.
      const TDd w = u;
      u = v;
      v = -w;
      const TDd t = a;
      a = b;
      b = t;
    }
    sx_ = u.hi < 0 ? -1 : 1;
    sy_ = v.hi < 0 ? -1 : 1;
    scale_ = -std::ilogb(a.hi);
    a_ = dd::Ldexp(a, scale_);
    b_ = dd::Ldexp(b, scale_);
    ax_ = a_ * dd::Ldexp(Abs(u), scale_);
    by_ = b_ * dd::Ldexp(Abs(v), scale_);
    squares_ = (a_ - b_) * (a_ + b_);
  }

  // The normalised numbers of FootAngles.
  double E() const { return dd::ToDouble(squares_ / (a_ * a_)); }
  double X() const { return dd::ToDouble(ax_ / (a_ * a_)); }
  double Y() const { return dd::ToDouble(by_ / (a_ * a_)); }
  // The major semi-axis in the drawing's units.
  double Major() const { return std::ldexp(a_.hi, -scale_); }

  // The foot polished: Newton steps on G(t) = (a^2 - b^2) sin t cos t -
  // a X sin t + b Y cos t, or for a double foot on the slope of
  // G / (sin t cos t), a X sin^3 t + b Y cos^3 t, each step kept only while
  // it lowers the mismatch and the foot stays in its own interval.
  TFoot Polished(const TFootAngle& f) const {
    TNormal u = UnitAt(f.t);
    double g = dd::ToDouble(Mismatch(u, f.merged));
    for (int i = 0; i < kFootNewtonSteps && g != 0; ++i) {
      const double slope = Slope(u, f.merged);
      if (slope == 0) break;
      const double step = -g / slope;
      const TNormal next = dd::Normalized(u.x - u.y * step, u.y + u.x * step);
      const double after = dd::ToDouble(Mismatch(next, f.merged));
      const double t = PortableAtan2(next.y.hi, next.x.hi);
      if (!(std::fabs(after) < std::fabs(g)) || TurnDistance(t, f.centre) > f.halfWidth) break;
      u = next;
      g = after;
    }
    return Back(u);
  }

 private:
  // (cos t, sin t); exact at the quadrants' ends.
  static TNormal UnitAt(double t) {
    if (t == 0) return {{1, 0}, {0, 0}};
    if (t == kPi / 2) return {{0, 0}, {1, 0}};
    if (t == kPi) return {{-1, 0}, {0, 0}};
    if (t == -kPi / 2) return {{0, 0}, {-1, 0}};
    double s = 0, c = 1;
    PortableSinCos(t, s, c);
    return dd::Normalized(TDd{c, 0}, TDd{s, 0});
  }

  TDd Mismatch(const TNormal& u, bool merged) const {
    const TDd& c = u.x;
    const TDd& s = u.y;
    if (merged) return ax_ * (s * s * s) + by_ * (c * c * c);
    return squares_ * (s * c) - ax_ * s + by_ * c;
  }

  double Slope(const TNormal& u, bool merged) const {
    const double c = u.x.hi, s = u.y.hi;
    if (merged) return 3 * s * c * (ax_.hi * s - by_.hi * c);
    return squares_.hi * (c - s) * (c + s) - ax_.hi * c - by_.hi * s;
  }

  // The foot (a cos t, b sin t) and its normal, along (b cos t, a sin t),
  // taken back into the drawing's frame.
  TFoot Back(const TNormal& u) const {
    TDd fu = dd::Ldexp(a_ * u.x, -scale_) * sx_;
    TDd fv = dd::Ldexp(b_ * u.y, -scale_) * sy_;
    TDd nu = b_ * u.x * sx_, nv = a_ * u.y * sy_;
    if (swapped_) {
      // Back a quarter turn counterclockwise.
      const TDd w = fu;
      fu = -fv;
      fv = w;
      const TDd m = nu;
      nu = -nv;
      nv = m;
    }
    TFoot foot;
    const TDd ox = fu * k_.cos - fv * k_.sin, oy = fu * k_.sin + fv * k_.cos;
    foot.x = TDd{k_.cx, 0} + ox;
    foot.y = TDd{k_.cy, 0} + oy;
    foot.n = dd::Normalized(nu * k_.cos - nv * k_.sin, nu * k_.sin + nv * k_.cos);
    foot.angle = TurnFromXAxis(ox.hi, oy.hi);
    return foot;
  }

  dd::TCurveDd k_;
  bool swapped_ = false;
  double sx_ = 1, sy_ = 1;
  int scale_ = 0;
  TDd a_, b_, ax_, by_, squares_;
};

// The two feet on a circle: the ends of the diameter through the point,
// the nearer first. None for a point within `zero` of the centre.
std::vector<TFoot> CircleFeet(const TCurve& c, double px, double py, double zero) {
  TDd dx = dd::TwoSum(px, -c.cx), dy = dd::TwoSum(py, -c.cy);
  const double largest = std::fmax(std::fabs(dx.hi), std::fabs(dy.hi));
  if (!(largest > zero) || !std::isfinite(largest)) return {};
  const int scale = -std::ilogb(largest);
  const TNormal n = dd::Normalized(dd::Ldexp(dx, scale), dd::Ldexp(dy, scale));
  std::vector<TFoot> feet;
  for (const double side : {1.0, -1.0}) {
    TFoot foot;
    foot.n = TNormal{n.x * side, n.y * side};
    foot.x = TDd{c.cx, 0} + foot.n.x * c.r;
    foot.y = TDd{c.cy, 0} + foot.n.y * c.r;
    foot.angle = TurnFromXAxis(foot.n.x.hi, foot.n.y.hi);
    feet.push_back(foot);
  }
  return feet;
}

std::vector<TFoot> EllipseFeet(const TCurve& c, double px, double py,
                               double largest) {
  const TFootFrame frame(c, px, py);
  // Rounding of the numbers in the frame of FootAngles, where lengths are
  // divided by the major semi-axis.
  const double zero = kTouchRounding * largest / frame.Major();
  std::vector<TFoot> feet;
  for (const TFootAngle& f : FootAngles(frame.E(), frame.X(), frame.Y(), zero)) {
    feet.push_back(frame.Polished(f));
  }
  return feet;
}

bool Finite(const TFoot& f) {
  return dd::Finite(f.x) && dd::Finite(f.y) && dd::Finite(f.n.x) && dd::Finite(f.n.y);
}

// Nearer first; within `tie` of each other by direction from the centre.
bool Before(const TFoot& a, const TFoot& b, double tie) {
  if (std::fabs(a.distance - b.distance) > tie) return a.distance < b.distance;
  return a.angle < b.angle;
}

}  // namespace

std::vector<TTangentSegment> NormalsFromPoint(const TCurve& curve, double px,
                                              double py) {
  const TCurve u = WithReducedTilt(Unmirrored(curve));
  const TPointPlace place = PlaceOf(u, px, py);
  if (place == TPointPlace::kNowhere) return {};
  // The rounding of the numbers: the largest of them, the point's and the
  // curve's (its larger semi-axis), as for a tangent from the point.
  const double largest = PairMagnitude(u, TCurve{px, py, 0, 1, 0});
  const double zero = kTouchRounding * largest;
  std::vector<TFoot> feet = IsCircular(u) ? CircleFeet(u, px, py, zero)
                                          : EllipseFeet(u, px, py, largest);
  std::vector<TFoot> drawn;
  for (TFoot& f : feet) {
    if (!Finite(f)) continue;
    const double dx = dd::ToDouble(f.x - TDd{px, 0});
    const double dy = dd::ToDouble(f.y - TDd{py, 0});
    f.distance = std::sqrt(dx * dx + dy * dy);
    // In order as they come: at most four.
    std::size_t i = drawn.size();
    drawn.push_back(f);
    for (; i > 0 && Before(f, drawn[i - 1], zero); --i) drawn[i] = drawn[i - 1];
    drawn[i] = f;
  }
  std::vector<TTangentSegment> normals;
  for (const TFoot& f : drawn) {
    const bool atPoint = place == TPointPlace::kOn && normals.empty();
    const double fx = atPoint ? px : dd::ToDouble(f.x);
    const double fy = atPoint ? py : dd::ToDouble(f.y);
    normals.push_back({TSegment{px, py, fx, fy}, TangentLineAlong(f.x, f.y, f.n.x, f.n.y)});
  }
  return normals;
}
