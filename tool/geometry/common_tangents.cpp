// Mode 4's lines and mode 10's segments: circle pairs in closed form; pairs
// with an elliptic curve from the root finder (CommonTangentNormals), which
// finds every common tangent. The sampling search only orders them: the
// tangents its refined candidates find come first, in the candidates'
// order, then the ones it misses. That order is the one the tool has always
// written, so the same picks keep giving the same file line for line; no
// simpler rule gives it, so the search stays for it although it no longer
// decides what is drawn. Every line and segment is drawn from the common
// tangent's own contacts and direction, polished to the last digits.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "tool/geometry/common_tangents.h"

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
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
TTangentPlan SearchedPlan(const TCurve& c1, const TCurve& c2) {
  TTangentPlan plan;
  plan.c1 = c1;
  plan.c2 = c2;
  plan.start = TLineStart::kReduced;
  const std::vector<TCommonTangent> normals = CommonTangentNormals(c1, c2);
  std::vector<bool> drawn(normals.size(), false);
  auto take = [&](std::size_t i) {
    drawn[i] = true;
    plan.tangents.push_back(normals[i]);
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

}  // namespace

std::vector<TTangentSegment> CommonTangentSegments(const TCurve& curve1,
                                                   const TCurve& curve2) {
  const TCurve c1 = WithReducedTilt(Unmirrored(curve1));
  const TCurve c2 = WithReducedTilt(Unmirrored(curve2));
  if (!IsUsableCurve(c1) || !IsUsableCurve(c2)) return {};
  const TTangentPlan plan = IsCircular(c1) && IsCircular(c2)
                                ? CircleTangentPlan(c1, c2)
                                : SearchedPlan(c1, c2);
  std::vector<TTangentSegment> tangents =
      PolishCommonTangents(plan.c1, plan.c2, plan.tangents, plan.start);
  for (std::size_t i = 0; i < tangents.size(); ++i) {
    TSegment& s = tangents[i].segment;
    // Where the curves touch, the contacts are one point.
    if (plan.tangents[i].touching) s = TSegment{s.x1, s.y1, s.x1, s.y1};
    if (plan.swapped) s = Reversed(s);
  }
  return tangents;
}

std::vector<TSegment> CommonTangentLines(const TCurve& c1, const TCurve& c2,
                                         double reach) {
  std::vector<TSegment> lines;
  for (const TTangentSegment& t : CommonTangentSegments(c1, c2)) {
    const TSegment line = LineOf(t.line, reach);
    if (IsFinite(line)) lines.push_back(line);
  }
  return lines;
}
