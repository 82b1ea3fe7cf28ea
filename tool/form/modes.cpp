// The table of modes: each mode's number, the indicated points it reads,
// the condition its picks must meet and its construction. A run whose
// points were not all delivered by the host, or whose picks do not suit its
// mode, writes nothing. Mode 5 only removes the picked entities; a line
// edit also needs every other pick to be given back as it was, and the
// edited line's bits to be given to its pieces.
#include <array>
#include <span>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"

struct TForm1::ModeRow {
  int32_t number;
  std::array<int32_t, 2> points;  // indicated points read; 0: none
  bool (TForm1::*entryHolds)() const;
  void (TForm1::*construct)();
};

const TForm1::ModeRow* TForm1::FindMode(int32_t number) {
  static constexpr ModeRow kModes[] = {
      {1, {}, &TForm1::CurvePicked, &TForm1::TangentAtAngle},
      {2, {}, &TForm1::CurvePicked, &TForm1::TangentsInDirection},
      {3, {2}, &TForm1::CurvePicked, &TForm1::TangentsFromIndicatedPoint},
      {4, {}, &TForm1::TwoCurvesPicked, &TForm1::CommonTangents},
      {5, {}, &TForm1::LinePicked, &TForm1::DeletePicks},
      {6, {2, 3}, &TForm1::LineEditable, &TForm1::CutLineBetweenPoints},
      {7, {2, 3}, &TForm1::LineEditable, &TForm1::TrimLineToPoints},
      {8, {1, 2}, &TForm1::LineEditable, &TForm1::MoveLineEndToPoint},
  };
  for (const ModeRow& m : kModes) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

bool TForm1::RunModeIfEntryHolds(const ModeRow& mode) {
  if (!PointsDelivered(mode.points) || !(this->*mode.entryHolds)()) return false;
  (this->*mode.construct)();
  return true;
}

// A point the host did not deliver would read as (0, 0); one it delivered
// at (0, 0) counts.
bool TForm1::PointsDelivered(std::span<const int32_t> numbers) const {
  for (const int32_t n : numbers) {
    if (n != 0 && !JG->IPoints[n].flg) return false;
  }
  return true;
}

bool TForm1::CurvePicked() const { return FirstPickedCurve(*JG).has_value(); }

bool TForm1::TwoCurvesPicked() const { return PickedCurvePair(*JG).has_value(); }

bool TForm1::LinePicked() const { return JG->EntLineN > 0; }

bool TForm1::LineEditable() const { return LinePicked() && PicksWriteBack(); }

void TForm1::DeletePicks() { JG->SendMem(u"hd"); }
