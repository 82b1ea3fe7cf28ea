// Mode 4's lines: circle pairs in closed form; pairs with an elliptic curve
// from the root finder (CommonTangentNormals), which finds every common
// tangent. The sampling search only orders them: the tangents its refined
// candidates find come first, in the candidates' order, then the ones it
// misses. That order is the one the tool has always written, so the same
// picks keep giving the same file line for line; the search stays for it
// although it no longer decides what is drawn. Every line is
// drawn from the common tangent's own contact and direction, polished to the
// last digits.
#include <cmath>
#include <cstddef>
#include <vector>

#include "tool/geometry/common_tangents.h"

#include "tool/geometry/common_tangents/parts.h"
#include "util/MyFunc.h"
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

std::vector<TSegment> SearchedLines(const TCurve& c1, const TCurve& c2,
                                    double reach) {
  const std::vector<TCommonTangent> normals = CommonTangentNormals(c1, c2);
  std::vector<bool> drawn(normals.size(), false);
  std::vector<TSegment> lines;
  if (normals.empty()) return lines;
  std::vector<TSegment> polished;
  for (const TCommonTangent& t : normals) {
    polished.push_back(CommonTangentSegment(c1, t.phi, reach));
  }
  PolishCommonTangentLines(c1, c2, normals, reach, true, polished);
  std::size_t left = normals.size();
  for (const TSearchCandidate& candidate : SearchCandidates(c1, c2)) {
    if (left == 0) break;  // nothing a candidate could still put first
    const int i = FoundTangent(c1, c2, candidate, normals);
    if (i < 0 || drawn[i]) continue;
    drawn[i] = true;
    --left;
    lines.push_back(polished[i]);
  }
  for (std::size_t i = 0; i < normals.size(); ++i) {
    if (!drawn[i]) lines.push_back(polished[i]);
  }
  return lines;
}

}  // namespace

std::vector<TSegment> CommonTangentLines(const TCurve& curve1,
                                         const TCurve& curve2, double reach) {
  const TCurve c1 = Unmirrored(curve1), c2 = Unmirrored(curve2);
  if (!IsUsableCurve(c1) || !IsUsableCurve(c2) || !std::isfinite(reach)) return {};
  std::vector<TSegment> lines = IsCircular(c1) && IsCircular(c2)
                                    ? CircleCommonTangentLines(c1, c2, reach)
                                    : SearchedLines(c1, c2, reach);
  std::erase_if(lines, [](const TSegment& s) { return !IsFinite(s); });
  return lines;
}
