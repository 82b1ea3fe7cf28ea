// Modes 1 to 4, 9, 10 and 11: the tangents of the picked curves, drawn with
// the dialog's pen. Mode 1 is the tangent at the angle par, mode 2 the two
// tangents in the direction par from the drawing's axis angle, mode 3 the
// two tangents from indicated point 2, mode 4 the common tangents of two
// curves. Modes 9 and 10 find the tangents of modes 3 and 4 and draw each
// as the segment between its ends (point 2 and the contact, or the two
// contacts, from the first picked curve to the second), and as mode 3 or 4
// draws it where that segment has no length. Mode 11 draws the two
// tangents in the direction par from the first picked line's direction as
// mode 2 draws its lines, the one touching on the right of that direction
// first (the line itself gives the frame, so the axis angle plays no part);
// a line of no length has no direction and refuses, as the line edits do.
// Each writes "bz" first when the drawing has it, then the pen state: modes
// 1, 2, 4, 10 and 11 as soon as their curves are usable, modes 3 and 9 once
// the point has tangents; so the pen lines may stand with no line after them
// (a tangent whose segment is not drawn, curves without common tangents).
// Every line reaches Reach() to either side of its contact.
#include <cmath>
#include <optional>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/geometry/common_tangents.h"
#include "tool/geometry/tangents_at_angle_to_line.h"
#include "tool/geometry/tangents_by_angle.h"
#include "tool/geometry/tangents_from_point.h"

namespace {

// The angle as a direction of a tangent: reduced by whole turns first, so
// that a huge angle keeps its degrees; not a finite angle, no direction.
std::optional<double> Direction(double deg) {
  if (!std::isfinite(deg)) return std::nullopt;
  return ReducedDegrees(deg);
}

}  // namespace

TRefusal TForm1::TangentAtAngle() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return TRefusal::kNone;
  JG->S_Zusun();
  SendDialogPenState();
  if (const auto deg = Direction(par)) SendTangentLine(TangentLineAt(*c, *deg));
  return TRefusal::kNone;
}

TRefusal TForm1::TangentsInDirection() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return TRefusal::kNone;
  JG->S_Zusun();
  SendDialogPenState();
  const auto par_deg = Direction(par), axis_deg = Direction(JG->Jikukaku);
  if (!par_deg || !axis_deg) return TRefusal::kNone;
  for (const TTangentLine& line :
       TangentLinesInDirection(*c, *par_deg + *axis_deg)) {
    SendTangentLine(line);
  }
  return TRefusal::kNone;
}

TRefusal TForm1::TangentsFromIndicatedPoint() { return TangentsFromPoint2(false); }

TRefusal TForm1::TangentSegmentsFromIndicatedPoint() { return TangentsFromPoint2(true); }

TRefusal TForm1::CommonTangents() { return TangentsOfPickedPair(false); }

TRefusal TForm1::CommonTangentsContactToContact() { return TangentsOfPickedPair(true); }

TRefusal TForm1::TangentsFromPoint2(bool segments) {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return TRefusal::kNone;
  JG->S_Zusun();
  const TJwwIndPoint& p = JG->IPoints[2];
  const auto tangents = TangentsFromPoint(*c, p.x, p.y);
  if (!tangents) return TRefusal::kNone;
  SendDialogPenState();
  for (const TTangentSegment& t : *tangents) SendTangent(t, segments);
  return TRefusal::kNone;
}

TRefusal TForm1::TangentsOfPickedPair(bool segments) {
  const std::optional<TCurvePair> pair = PickedCurvePair(*JG);
  if (!pair) return TRefusal::kNone;
  if (!IsUsableCurve(pair->first) || !IsUsableCurve(pair->second)) {
    return TRefusal::kNone;
  }
  JG->S_Zusun();
  SendDialogPenState();
  for (TTangentSegment t : CommonTangentSegments(pair->first, pair->second)) {
    // From the first picked curve to the second, whatever their kinds.
    if (pair->secondPickedFirst) t.segment = Reversed(t.segment);
    SendTangent(t, segments);
  }
  return TRefusal::kNone;
}

TRefusal TForm1::TangentsAtAngleToLine() {
  const TJwwEntLine& picked = JG->EntLine[0];
  const TSegment line{picked.x1, picked.y1, picked.x2, picked.y2};
  if (HasNoLength(line)) return TRefusal::kZeroLengthLine;
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return TRefusal::kNone;
  JG->S_Zusun();
  SendDialogPenState();
  const auto deg = Direction(par);
  if (!deg || !IsFinite(line)) return TRefusal::kNone;
  for (const TTangentLine& t : TangentLinesAtAngleToLine(*c, line, *deg)) {
    SendTangentLine(t);
  }
  return TRefusal::kNone;
}
