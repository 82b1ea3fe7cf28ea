// Modes 1 to 4: the tangents of the picked curves, drawn with the dialog's
// pen. Mode 1 is the tangent at the angle par, mode 2 the two tangents in
// the direction par from the drawing's axis angle, mode 3 the two tangents
// from indicated point 2, mode 4 the common tangents of two curves. Each
// writes "bz" first when the drawing has it; modes 1 to 3 write the pen
// state only when they have lines to draw, mode 4 before any geometry.
#include <optional>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/geometry/common_tangents.h"
#include "tool/geometry/tangents_by_angle.h"
#include "tool/geometry/tangents_from_point.h"

void TForm1::TangentAtAngle() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return;
  JG->S_Zusun();
  SendDialogPenState();
  SendSegment(TangentLineAt(*c, par, Reach()));
}

void TForm1::TangentsInDirection() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return;
  JG->S_Zusun();
  SendDialogPenState();
  for (const TSegment& line :
       TangentLinesInDirection(*c, par + JG->Jikukaku, Reach())) {
    SendSegment(line);
  }
}

void TForm1::TangentsFromIndicatedPoint() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return;
  JG->S_Zusun();
  const TJwwIndPoint& p = JG->IPoints[2];
  const auto tangents = TangentsFromPoint(*c, p.x, p.y, Reach());
  if (!tangents) return;
  SendDialogPenState();
  for (const TTangent& t : *tangents) SendSegment(t.line);
}

void TForm1::CommonTangents() {
  const std::optional<TCurvePair> pair = PickedCurvePair(*JG);
  if (!pair) return;
  if (!IsUsableCurve(pair->first) || !IsUsableCurve(pair->second)) return;
  JG->S_Zusun();
  SendDialogPenState();
  for (const TSegment& line :
       CommonTangentLines(pair->first, pair->second, Reach())) {
    SendSegment(line);
  }
}
