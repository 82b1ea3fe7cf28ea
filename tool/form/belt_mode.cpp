// Mode 13: the belt around every picked circle and arc (an arc as its whole
// curve), drawn with the dialog's pen: the arcs of the curves the band runs
// along and the segments of the outer common tangents between them, in
// order counter-clockwise around the band from the arc of the first picked
// curve on it (tool/geometry/belt.h). "bz" first when the drawing has it.
// Picks without a belt (fewer than two usable curves, or all one curve)
// refuse: nothing is written.
#include <vector>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/geometry/belt.h"

namespace {

// The curve's numbers go back exactly as the host gave them, so that the
// arc lies on the picked curve itself; the angles are computed. A circular
// curve's whole arc is its circle; an ellipse's whole arc runs from 0 to
// 360, as the host writes a whole ellipse.
void SendArc(TJGdata& jg, const TBeltArc& a) {
  const TCurve& c = a.curve;
  const bool circle = c.he == 1 && c.ka == 0;
  if (a.whole && circle) {
    jg.S_Circle(c.cx, c.cy, c.r, TRealForm::kExact);
  } else if (a.whole) {
    jg.S_Arc(c.cx, c.cy, c.r, 0, 360, c.he, c.ka, TRealForm::kExact);
  } else {
    jg.S_Arc(c.cx, c.cy, c.r, a.startDeg, a.endDeg, c.he, c.ka, TRealForm::kExact);
  }
}

}  // namespace

TRefusal TForm1::BeltAroundPicks() {
  const std::vector<TBeltPiece> belt = BeltAround(PickedCurves(*JG));
  if (belt.empty()) return TRefusal::kNoBelt;
  JG->S_Zusun();
  SendDialogPenState();
  for (const TBeltPiece& piece : belt) {
    if (piece.isArc) {
      SendArc(*JG, piece.arc);
    } else {
      SendSegment(piece.segment);
    }
  }
  return TRefusal::kNone;
}
