// Mode 4: the common tangents of the two picked curves. The pen state is
// written before any geometry, whether or not a line follows; the lines are
// CommonTangentLines' in its order.
#include "tool/Unit1.h"
#include "tool/picked_curves.h"

void TForm1::CommonTangents() {
  TCurve c1, c2;
  if (!PickedCurvePair(*JG, c1, c2)) return;
  if (!IsUsableCurve(c1) || !IsUsableCurve(c2)) return;
  JG->S_Zusun();
  SendDialogPenState();
  for (const TSegment& line : CommonTangentLines(c1, c2, Reach())) {
    SendSegment(line);
  }
}
