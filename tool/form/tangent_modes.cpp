// Modes 1 to 4, 9 and 10: the tangents of the picked curves, drawn with the
// dialog's pen. Mode 1 is the tangent at the angle par, mode 2 the two
// tangents in the direction par from the drawing's axis angle, mode 3 the
// two tangents from indicated point 2, mode 4 the common tangents of two
// curves. Modes 9 and 10 find the tangents of modes 3 and 4 and draw each
// as the segment between its ends (point 2 and the contact, or the two
// contacts), and as mode 3 or 4 draws it where that segment has no length.
// Each writes "bz" first when the drawing has it, then the pen state: modes
// 1, 2, 4 and 10 as soon as their curves are usable, modes 3 and 9 once the
// point has tangents; so the pen lines may stand with no line after them
// (a tangent whose segment is not drawn, curves without common tangents).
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

void TForm1::TangentsFromIndicatedPoint() { TangentsFromPoint2(false); }

void TForm1::TangentSegmentsFromIndicatedPoint() { TangentsFromPoint2(true); }

void TForm1::CommonTangents() { TangentsOfPickedPair(false); }

void TForm1::CommonTangentsContactToContact() { TangentsOfPickedPair(true); }

void TForm1::TangentsFromPoint2(bool segments) {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return;
  JG->S_Zusun();
  const TJwwIndPoint& p = JG->IPoints[2];
  const auto tangents = TangentSegmentsFromPoint(*c, p.x, p.y, Reach());
  if (!tangents) return;
  SendDialogPenState();
  for (const TTangentSegment& t : *tangents) SendTangent(t, segments);
}

void TForm1::TangentsOfPickedPair(bool segments) {
  const std::optional<TCurvePair> pair = PickedCurvePair(*JG);
  if (!pair) return;
  if (!IsUsableCurve(pair->first) || !IsUsableCurve(pair->second)) return;
  JG->S_Zusun();
  SendDialogPenState();
  for (const TTangentSegment& t :
       CommonTangentSegments(pair->first, pair->second, Reach())) {
    SendTangent(t, segments);
  }
}
