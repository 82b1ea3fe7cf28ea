// Picks the circles and arcs the tangent constructions work on, and the
// reach of their lines.
#include "tool/form/picked_curves.h"

#include "JwwGaibu/sizes.h"

namespace {

TCurve CurveOf(const TJwwEntCircle& c) { return TCurve{c.cx, c.cy, c.cr, 1, 0}; }

TCurve CurveOf(const TJwwEntArc& a) {
  return TCurve{a.cx, a.cy, a.cr, a.he, a.ka};
}

// True when the first arc comes before the first circle in the host's order.
bool FirstArcBeforeFirstCircle(const TJGdata& jg) {
  // EntNo runs in the host's order, and no counts within one kind, so no == 0 marks the very
  // entity PickedCurvePair reads from EntCirc[0] or EntArc[0]; whichever turns up first decides.
  for (int32_t i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[i];
    if (e.yn == kKindCircle && e.no == 0) return false;
    if (e.yn == kKindArc && e.no == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<TCurve> FirstPickedCurve(const TJGdata& jg) {
  if (jg.EntCircN >= 1) return CurveOf(jg.EntCirc[0]);
  if (jg.EntArcN >= 1) return CurveOf(jg.EntArc[0]);
  return std::nullopt;
}

std::optional<TCurvePair> PickedCurvePair(const TJGdata& jg) {
  if (jg.EntCircN + jg.EntArcN < 2) return std::nullopt;
  // At least two curves are known here, so with no arcs EntCirc[1] must exist; the next line
  // relies on the same for arcs.
  if (jg.EntArcN == 0) return TCurvePair{CurveOf(jg.EntCirc[0]), CurveOf(jg.EntCirc[1])};
  if (jg.EntCircN == 0) return TCurvePair{CurveOf(jg.EntArc[0]), CurveOf(jg.EntArc[1])};
  // Two circles and one arc give the first circle and the arc. The circle stays first even if
  // picked later; TangentsOfPickedPair reverses its segments by the flag.
  return TCurvePair{CurveOf(jg.EntCirc[0]), CurveOf(jg.EntArc[0]),
                    FirstArcBeforeFirstCircle(jg)};
}

std::vector<TCurve> PickedCurves(const TJGdata& jg) {
  std::vector<TCurve> curves;
  for (int32_t i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& e = jg.EntNo[i];
    if (e.yn == kKindCircle) curves.push_back(CurveOf(jg.EntCirc[e.no]));
    if (e.yn == kKindArc) curves.push_back(CurveOf(jg.EntArc[e.no]));
  }
  return curves;
}

double TangentReachOf(const TJGdata& jg) {
  const bool group = jg.CurLGrp >= 0 && jg.CurLGrp < kLayerNumbers;
  // The table is read only for a group in range: -1 or 16 gives 1.0 without indexing LGrpScale.
  const double scale = jg.Zusun || !group ? 1.0 : jg.LGrpScale[jg.CurLGrp];
  return TangentReach(jg.ZumenXsize, jg.ZumenYsize, scale);
}
