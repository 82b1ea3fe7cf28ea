// Mode 4's lines and mode 10's segments: circle pairs in closed form; pairs
// with an elliptic curve from the root finder (CommonTangentNormals), which
// finds every common tangent. The sampling search only orders them: the
// tangents its refined candidates find come first, in the candidates'
// order, then the ones it misses. That order is the one the tool has always
// written, so the same picks keep giving the same file line for line; the
// search stays for it although it no longer decides what is drawn. Every
// line and segment is drawn from the common tangent's own contacts and
// direction, polished to the last digits.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "tool/geometry/common_tangents.h"

#include "tool/geometry/common_tangents/parts.h"
#include "JwwGaibu/MyFunc.h"
#include "util/tolerances.h"

namespace {

// The tangent a refined candidate found, as an index into `normals`, or -1.
int FoundTangent(const TCurve& c1, const TCurve& c2,
                 const TSearchCandidate& candidate,
                 const std::vector<TCommonTangent>& normals) {
  double angle = candidate.angle;
  double mismatch = candidate.mismatch;
  RefineCommonTangent(candidate.family2, angle, mismatch, c1, c2);
  if (!(std::fabs(mismatch) <= kTangentFound)) return -1;
  double m1 = 0, m2 = 0;
  TContacts k;
  if (!FamilyMismatches(c1, c2, angle, m1, m2, k)) return -1;
  const double phi = EllipseNormalAngle(c1, candidate.family2 ? k.beta : k.alpha);
  int nearest = -1;
  for (int i = 0; i < static_cast<int>(normals.size()); ++i) {
    const double d = TurnDistance(phi, normals[i].phi);
    if (d <= kSameTangent &&
        (nearest < 0 || d < TurnDistance(phi, normals[nearest].phi))) {
      nearest = i;
    }
  }
  return nearest;
}

// The tangents of a pair with an elliptic curve in drawing order.
TTangentPlan SearchedPlan(const TCurve& c1, const TCurve& c2, double reach) {
  TTangentPlan plan;
  plan.c1 = c1;
  plan.c2 = c2;
  const std::vector<TCommonTangent> normals = CommonTangentNormals(c1, c2);
  std::vector<bool> drawn(normals.size(), false);
  auto take = [&](std::size_t i) {
    drawn[i] = true;
    plan.tangents.push_back(normals[i]);
    plan.lines.push_back(CommonTangentSegment(c1, normals[i].phi, reach));
  };
  std::size_t left = normals.size();
  for (const TSearchCandidate& candidate : SearchCandidates(c1, c2)) {
    if (left == 0) break;  // nothing a candidate could still put first
    const int i = FoundTangent(c1, c2, candidate, normals);
    if (i < 0 || drawn[i]) continue;
    --left;
    take(static_cast<std::size_t>(i));
  }
  for (std::size_t i = 0; i < normals.size(); ++i) {
    if (!drawn[i]) take(i);
  }
  return plan;
}

// Nothing for a curve that is not usable or a reach that is not finite.
bool PlanFor(const TCurve& curve1, const TCurve& curve2, double reach,
             TTangentPlan& plan) {
  const TCurve c1 = Unmirrored(curve1), c2 = Unmirrored(curve2);
  if (!IsUsableCurve(c1) || !IsUsableCurve(c2) || !std::isfinite(reach)) {
    return false;
  }
  plan = IsCircular(c1) && IsCircular(c2) ? CircleTangentPlan(c1, c2, reach)
                                          : SearchedPlan(c1, c2, reach);
  PolishCommonTangentLines(plan.c1, plan.c2, plan.tangents, reach,
                           plan.reduced, plan.lines);
  return true;
}

// The segments between the contacts of the plan's tangents, from the first
// given curve to the second.
std::vector<TSegment> ContactSegments(const TTangentPlan& plan) {
  std::vector<TSegment> segments;
  for (const TCommonTangent& t : plan.tangents) {
    TSegment s;
    PointOfNormal(plan.c1, t.phi, s.x1, s.y1);
    PointOfNormal(plan.c2, t.inner ? t.phi + kPi : t.phi, s.x2, s.y2);
    segments.push_back(s);
  }
  PolishCommonTangentContacts(plan.c1, plan.c2, plan.tangents, segments);
  if (plan.swapped) {
    for (TSegment& s : segments) s = TSegment{s.x2, s.y2, s.x1, s.y1};
  }
  return segments;
}

}  // namespace

std::vector<TSegment> CommonTangentLines(const TCurve& c1, const TCurve& c2,
                                         double reach) {
  TTangentPlan plan;
  if (!PlanFor(c1, c2, reach, plan)) return {};
  std::erase_if(plan.lines, [](const TSegment& s) { return !IsFinite(s); });
  return plan.lines;
}

std::vector<TTangentSegment> CommonTangentSegments(const TCurve& c1,
                                                   const TCurve& c2,
                                                   double reach) {
  TTangentPlan plan;
  if (!PlanFor(c1, c2, reach, plan)) return {};
  const std::vector<TSegment> segments = ContactSegments(plan);
  std::vector<TTangentSegment> drawn;
  for (std::size_t i = 0; i < plan.tangents.size(); ++i) {
    if (!IsFinite(plan.lines[i])) continue;
    // Where the curves touch, the contacts are one point.
    drawn.push_back({plan.tangents[i].touching ? plan.lines[i] : segments[i],
                     plan.lines[i]});
  }
  return drawn;
}
