// Mode dispatch of a mode run: each mode's entry condition on the picked
// entities and its construction. Mode 5 only removes the picked entities;
// a line edit also needs every other pick to be given back as it was.
#include "tool/Unit1.h"

bool TForm1::ModeEntryHolds() const {
  switch (pa) {
    case 1:
    case 2:
    case 3:
      return JG->EntCircN > 0 || JG->EntArcN > 0;
    case 4:
      return JG->EntCircN + JG->EntArcN >= 2;
    case 5:
      return JG->EntLineN > 0;
    case 6:
    case 7:
    case 8:
      return JG->EntLineN > 0 && OtherPicksWriteBack();
    default:
      return false;
  }
}

void TForm1::RunMode() {
  switch (pa) {
    case 1: TangentAtAngle(); break;
    case 2: TangentsInDirection(); break;
    case 3: TangentsFromIndicatedPoint(); break;
    case 4: CommonTangents(); break;
    case 5: JG->SendMem(u"hd"); break;
    case 6: CutLineBetweenPoints(); break;
    case 7: TrimLineToPoints(); break;
    case 8: MoveLineEndToPoint(); break;
    default: break;
  }
}
