// The table of modes: each mode's number, the picks its entry condition
// asks for, the indicated points it reads and its construction. It is the
// one list of the modes: the parameter check, and through ModeList the
// guide, the generated cases of the cross-build comparison and the fuzzer,
// all follow it, so that a new mode is one row here. A run whose points
// were not all delivered by the host, or whose picks do not suit its mode,
// writes nothing, and so does a construction that refuses (a line edit that
// would leave nothing, a belt of picks that have none). Mode 5 only removes
// the picked entities; a line edit also needs every other pick to be given
// back as it was, and the edited line's bits to be given to its pieces.
#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/form/refusals.h"

struct TForm1::ModeRow {
  int32_t number;
  TModePicks picks;
  TModePoints points;
  TRefusal (TForm1::*construct)();

  TModeEntry Entry() const { return {number, picks, points}; }
};

std::span<const TForm1::ModeRow> TForm1::Modes() {
  static constexpr ModeRow kModes[] = {
      {1, TModePicks::kCurve, {}, &TForm1::TangentAtAngle},
      {2, TModePicks::kCurve, {}, &TForm1::TangentsInDirection},
      {3, TModePicks::kCurve, {2}, &TForm1::TangentsFromIndicatedPoint},
      {4, TModePicks::kTwoCurves, {}, &TForm1::CommonTangents},
      {5, TModePicks::kLine, {}, &TForm1::DeletePicks},
      {6, TModePicks::kEditableLine, {2, 3}, &TForm1::CutLineBetweenPoints},
      {7, TModePicks::kEditableLine, {2, 3}, &TForm1::TrimLineToPoints},
      {8, TModePicks::kEditableLine, {1, 2}, &TForm1::MoveLineEndToPoint},
      {9, TModePicks::kCurve, {2}, &TForm1::TangentSegmentsFromIndicatedPoint},
      {10, TModePicks::kTwoCurves, {}, &TForm1::CommonTangentsContactToContact},
      {11, TModePicks::kLineAndCurve, {}, &TForm1::TangentsAtAngleToLine},
      {12, TModePicks::kCurve, {2}, &TForm1::NormalsFromIndicatedPoint},
      {13, TModePicks::kAllCurves, {}, &TForm1::BeltAroundPicks},
  };
  return kModes;
}

std::u16string TForm1::RefusalText() const {
  const ModeRow* mode = FindMode(pa);
  return mode == nullptr ? std::u16string() : RefusalMessage(Refusal, mode->Entry());
}

std::vector<TModeEntry> TForm1::ModeList() {
  std::vector<TModeEntry> list;
  for (const ModeRow& m : Modes()) list.push_back(m.Entry());
  return list;
}

const TForm1::ModeRow* TForm1::FindMode(int32_t number) {
  for (const ModeRow& m : Modes()) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

TRefusal TForm1::RunModeIfEntryHolds(const ModeRow& mode) {
  if (!PointsDelivered(mode.points)) return TRefusal::kPoints;
  if (!EntryHolds(mode.picks)) {
    return mode.picks == TModePicks::kEditableLine && LinePicked()
               ? TRefusal::kPicksNotRestorable
               : TRefusal::kPicks;
  }
  return (this->*mode.construct)();
}

// A point the host did not deliver would read as (0, 0); one it delivered
// at (0, 0) counts.
bool TForm1::PointsDelivered(const TModePoints& numbers) const {
  for (const int32_t n : numbers) {
    if (n != 0 && !JG->IPoints[n].flg) return false;
  }
  return true;
}

bool TForm1::EntryHolds(TModePicks picks) const {
  switch (picks) {
    case TModePicks::kCurve: return FirstPickedCurve(*JG).has_value();
    case TModePicks::kTwoCurves: return PickedCurvePair(*JG).has_value();
    case TModePicks::kLine: return LinePicked();
    case TModePicks::kEditableLine: return LinePicked() && PicksWriteBack();
    case TModePicks::kLineAndCurve:
      return LinePicked() && FirstPickedCurve(*JG).has_value();
    case TModePicks::kAllCurves: return PickedCurves(*JG).size() >= 2;
  }
  return false;
}

bool TForm1::LinePicked() const { return JG->EntLineN > 0; }

TRefusal TForm1::DeletePicks() {
  JG->SendMem(u"hd");
  return TRefusal::kNone;
}
