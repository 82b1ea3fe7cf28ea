// Every common tangent of two curves, from their support functions. A line
// with unit normal n(phi) touches curve k on its outer side at offset
// h_k(phi) = n.C_k + w_k(phi); it touches both curves on the same side where
// F_out = h_1 - h_2 vanishes and on opposite sides where
// F_in = n.(C_1 - C_2) + w_1 + w_2 does. Their zeros are isolated on a grid
// that follows both curves' bends, and bisected. The trigonometry is the
// portable one: the zeros, and so the lines, have the same bits everywhere.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

// Grid points per curve, evenly spaced in its parameter angle: their normal
// angles crowd where a flat curve's support function bends sharply.
constexpr int kGridPerCurve = 64;
// Cap on the halvings of a bracket no wider than a turn; about 55 reach
// adjacent doubles, so the loops end by the endpoints meeting.
constexpr int kBisections = 100;

// The pair scaled to size about 1, curve 2's centre at the origin.
struct TPairFrame {
  double dx = 0, dy = 0;  // curve 1's centre
  double a1 = 0, b1 = 0, cos1 = 1, sin1 = 0;
  double a2 = 0, b2 = 0, cos2 = 1, sin2 = 0;
  double zero = 0;  // |F| at most this is zero
};

enum class Kind { kOuter, kInner };

struct TValue {
  double f = 0, df = 0;  // F and dF/dphi
};

// w(phi) and w'(phi) of a centred ellipse with semi-axes a, b and tilt
// (cos, sin): sqrt((a cos psi)^2 + (b sin psi)^2) with psi = phi - tilt.
void Width(double a, double b, double ct, double st, double cp, double sp,
           double& w, double& dw) {
  const double c = cp * ct + sp * st;
  const double s = sp * ct - cp * st;
  w = std::sqrt((a * c) * (a * c) + (b * s) * (b * s));
  dw = (b * b - a * a) * s * c / w;
}

TValue Evaluate(const TPairFrame& p, Kind kind, double phi) {
  double sp = 0, cp = 1;
  PortableSinCos(phi, sp, cp);
  double w1 = 0, dw1 = 0, w2 = 0, dw2 = 0;
  Width(p.a1, p.b1, p.cos1, p.sin1, cp, sp, w1, dw1);
  Width(p.a2, p.b2, p.cos2, p.sin2, cp, sp, w2, dw2);
  const double sign = kind == Kind::kInner ? 1 : -1;
  return TValue{cp * p.dx + sp * p.dy + w1 + sign * w2,
                -sp * p.dx + cp * p.dy + dw1 + sign * dw2};
}

bool MakeFrame(const TCurve& c1, const TCurve& c2, TPairFrame& p) {
  const double dx = c1.cx - c2.cx;
  const double dy = c1.cy - c2.cy;
  // Any size of the pair's order will do; no hypot, whose last bit varies
  // between C libraries.
  const double scale = std::fmax(
      std::fmax(std::fabs(dx), std::fabs(dy)),
      std::fmax(std::fmax(c1.r, c1.r * c1.he), std::fmax(c2.r, c2.r * c2.he)));
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  p.dx = dx / scale;
  p.dy = dy / scale;
  p.a1 = c1.r / scale;
  p.b1 = c1.r * c1.he / scale;
  p.a2 = c2.r / scale;
  p.b2 = c2.r * c2.he / scale;
  PortableSinCos(DegToRad(c1.ka), p.sin1, p.cos1);
  PortableSinCos(DegToRad(c2.ka), p.sin2, p.cos2);
  p.zero = kTouchRounding * PairMagnitude(c1, c2) / scale;
  return p.b1 > 0 && p.b2 > 0;
}

double ReduceTurn(double phi) {
  phi = std::fmod(phi, kTwoPi);
  if (phi < 0) phi += kTwoPi;
  return phi >= kTwoPi ? 0 : phi;
}

// Normal angles of both curves at evenly spaced parameter angles, ascending.
std::vector<double> NormalGrid(const TCurve& c1, const TCurve& c2) {
  std::vector<double> grid;
  grid.reserve(2 * kGridPerCurve);
  for (const TCurve* curve : {&c1, &c2}) {
    for (int j = 0; j < kGridPerCurve; ++j) {
      grid.push_back(
          ReduceTurn(EllipseNormalAngle(*curve, kTwoPi * j / kGridPerCurve)));
    }
  }
  std::sort(grid.begin(), grid.end());
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  return grid;
}

// A zero of F between a and b, where F has opposite signs (fa, fb nonzero).
double BisectZero(const TPairFrame& p, Kind kind, double a, double fa,
                  double b, double fb) {
  for (int i = 0; i < kBisections; ++i) {
    const double mid = a + (b - a) / 2;
    if (mid == a || mid == b) break;
    const double fm = Evaluate(p, kind, mid).f;
    if (fm == 0) return mid;
    if ((fm < 0) == (fa < 0)) {
      a = mid;
      fa = fm;
    } else {
      b = mid;
      fb = fm;
    }
  }
  return std::fabs(fa) <= std::fabs(fb) ? a : b;
}

// The minimum (or maximum) of F between a and b, where F' goes from <= 0 to
// > 0 (>= 0 to < 0): F' is bisected, so a touching tangent, a double zero of
// F, is found to the last bits rather than to the square root of them.
double BisectExtremum(const TPairFrame& p, Kind kind, double a, double b,
                      bool minimum) {
  for (int i = 0; i < kBisections; ++i) {
    const double mid = a + (b - a) / 2;
    if (mid == a || mid == b) break;
    const double dm = Evaluate(p, kind, mid).df;
    if (minimum ? dm <= 0 : dm >= 0) {
      a = mid;
    } else {
      b = mid;
    }
  }
  return a;
}

// A zero of F: its normal angle and whether it is a touching (double) one.
struct TZero {
  double phi = 0;
  bool touching = false;
};

// Zeros of F in the grid cell [a, b) with values va, vb at its ends.
void CellZeros(const TPairFrame& p, Kind kind, double a, TValue va, double b,
               TValue vb, std::vector<TZero>& zeros) {
  if (va.f == 0) {
    zeros.push_back({a});
    return;
  }
  if (vb.f == 0) return;  // the next cell's start
  if ((va.f < 0) != (vb.f < 0)) {
    zeros.push_back({BisectZero(p, kind, a, va.f, b, vb.f)});
    return;
  }
  // Same sign at both ends: an extremum inside may reach zero or beyond.
  const bool minimum = va.f > 0;
  const bool turns = minimum ? (va.df <= 0 && vb.df > 0)
                             : (va.df >= 0 && vb.df < 0);
  if (!turns) return;
  const double e = BisectExtremum(p, kind, a, b, minimum);
  const double fe = Evaluate(p, kind, e).f;
  if (std::fabs(fe) <= p.zero) {
    zeros.push_back({e, true});
  } else if ((fe < 0) != (va.f < 0)) {
    zeros.push_back({BisectZero(p, kind, a, va.f, e, fe)});
    zeros.push_back({BisectZero(p, kind, e, fe, b, vb.f)});
  }
}

// Zeros whose F stays within rounding of zero between them are one touching
// tangent (a double zero that rounding split); it lies at their extremum.
std::vector<TZero> MergeTouching(const TPairFrame& p, Kind kind,
                                 std::vector<TZero> zeros) {
  for (TZero& z : zeros) z.phi = ReduceTurn(z.phi);
  const auto by_phi = [](const TZero& x, const TZero& y) {
    return x.phi < y.phi;
  };
  std::sort(zeros.begin(), zeros.end(), by_phi);
  const std::size_t n = zeros.size();
  std::vector<bool> absorbed(n, false);
  std::vector<TZero> merged;
  for (std::size_t i = 0; i < n; ++i) {
    if (absorbed[i]) continue;
    const std::size_t j = (i + 1) % n;
    const double a = zeros[i].phi;
    const double b = j == 0 ? zeros[0].phi + kTwoPi : zeros[j].phi;
    if (j == i || absorbed[j] || b - a > kSplitZeroSpan ||
        std::fabs(Evaluate(p, kind, a + (b - a) / 2).f) > p.zero) {
      merged.push_back(zeros[i]);
      continue;
    }
    const bool minimum = Evaluate(p, kind, a).df <= 0;
    if (j == 0) merged.erase(merged.begin());  // zeros[0] stood alone
    absorbed[i] = absorbed[j] = true;
    merged.push_back({ReduceTurn(BisectExtremum(p, kind, a, b, minimum)), true});
  }
  std::sort(merged.begin(), merged.end(), by_phi);
  return merged;
}

std::vector<TZero> Zeros(const TPairFrame& p, Kind kind,
                         const std::vector<double>& grid) {
  std::vector<TValue> values;
  values.reserve(grid.size());
  for (const double phi : grid) values.push_back(Evaluate(p, kind, phi));
  std::vector<TZero> zeros;
  const std::size_t n = grid.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double b = j == 0 ? grid[0] + kTwoPi : grid[j];
    CellZeros(p, kind, grid[i], values[i], b, values[j], zeros);
  }
  return MergeTouching(p, kind, std::move(zeros));
}

bool Coincident(const TPairFrame& p, const std::vector<double>& grid) {
  return std::all_of(grid.begin(), grid.end(), [&](double phi) {
    return std::fabs(Evaluate(p, Kind::kOuter, phi).f) <= p.zero;
  });
}

}  // namespace

std::vector<TCommonTangent> CommonTangentNormals(const TCurve& c1,
                                                 const TCurve& c2) {
  TPairFrame p;
  if (!MakeFrame(c1, c2, p)) return {};
  const std::vector<double> grid = NormalGrid(c1, c2);
  if (Coincident(p, grid)) return {};
  std::vector<TCommonTangent> normals;
  for (const Kind kind : {Kind::kOuter, Kind::kInner}) {
    for (const TZero& z : Zeros(p, kind, grid)) {
      normals.push_back({z.phi, kind == Kind::kInner, z.touching});
    }
  }
  // Stable: an outer and an inner tangent at one angle keep that order.
  std::stable_sort(normals.begin(), normals.end(),
                   [](const TCommonTangent& a, const TCommonTangent& b) {
                     return a.phi < b.phi;
                   });
  return normals;
}

bool CurvesCoincide(const TCurve& c1, const TCurve& c2) {
  TPairFrame p;
  return MakeFrame(c1, c2, p) && Coincident(p, NormalGrid(c1, c2));
}

void PointOfNormal(const TCurve& c, double phi, double& x, double& y) {
  // The contact with outward normal (cos psi, sin psi) in the curve's own
  // frame is r (cos psi, he^2 sin psi) / sqrt(cos^2 psi + he^2 sin^2 psi).
  const double ka = DegToRad(c.ka);
  double s = 0, co = 1, sk = 0, ck = 1;
  PortableSinCos(phi - ka, s, co);
  PortableSinCos(ka, sk, ck);
  const double k = c.r / std::sqrt(co * co + (c.he * s) * (c.he * s));
  const double u = k * co;
  const double v = k * c.he * c.he * s;
  x = c.cx + ck * u - sk * v;
  y = c.cy + sk * u + ck * v;
}
