// Modes 1 and 2 through the form: the tangent at an angle and the two
// tangents in a direction, of circles and tilted ellipses, the sheet's reach,
// the axis angle, the dialog's pen, degenerate curves drawing nothing, and
// the angles, tilts and sizes where the C libraries of Linux and Windows
// round differently: every build writes the same digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode1TiltedEllipse", kForm, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 30"}),
     Pen({"58.6602540378439 -81.6025403784442 -41.3397459621551 91.6025403784442"})},
    {"Mode1CircleWinsOverEarlierArcAndSheetDefaults", kForm, {u"1", u"0"},
     Crlf({"lg0", "ly0", "lc1", "lt1", "ci 50 50 3 0 90 0.5 0", "ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1", "10.0000000000001 2030 10.0000000000001 -2030"}},
    {"Mode1CurrentRgbColourKeepsItsValue", kForm, {u"1", u"0"},
     Crlf({"hzs 60 40", "lg0", "ly0", "lc10 255", "lt1", "lw1", "ci 0 0 10"}),
     {"lg0", "ly0", "lc10 255", "lt1", "lw1", "10 100 10 -100"}},
    {"Mode1ZeroRadiusDrawsNothing", kForm, {u"1", u"0"}, kHeader + Crlf({"ci 0 0 0"}),
     kNothingDrawn},
    {"Mode1OverflowingEllipseWritesNoLine", kForm, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 1e300 0 360 0.5 0"}), Pen({})},
    {"Mode2FromAxisAngle", kForm, {u"2", u"0"},
     Crlf({"hzs 60 40", "hk 30", "lg0", "ly0", "lc1", "lt1", "lw1", "ci 0 0 10"}),
     Pen({"91.6025403784439 41.3397459621556 -81.6025403784439 -58.6602540378444",
          "81.6025403784439 58.6602540378444 -91.6025403784439 -41.3397459621556"})},
    {"Mode2EllipseVertical", kForm, {u"2", u"90"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}),
     Pen({"10 100 9.99999999999998 -100", "-9.99999999999999 100 -10 -100"})},
    {"Mode2NegativeFlatnessDrawsNothing", kForm, {u"2", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 -0.5 0"}), kNothingDrawn},
    // Contacts near a multiple of pi/2, huge angles, tilts and axis angles:
    // the lines must carry the same digits on every build. Without a
    // header the reach is 2030.
    {"SineNearHalfTurnSameOnEveryBuild", kForm, {u"1", u"0"}, Crlf({"ci -10 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1.24301650113456E-13 2030 1.24301650113456E-13 -2030"}},
    {"HugeAngleSameOnEveryBuild", kForm, {u"1", u"1e15"}, Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "2001.12357342392 341.356246836347 -1997.31311880771 -362.987532576134"}},
    {"HugeReachSameOnEveryBuild", kForm, {u"1", u"0"}, Crlf({"hzs 1E15 0", "ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1", "10.0612323399574 1E15 10.0612323399574 -1E15"}},
    {"HugeTiltSameOnEveryBuild", kForm, {u"1", u"30"},
     Crlf({"ci 0 0 10 0 360 0.5 1e18"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1468.54861007418 -1412.54039095048 -2012.94247796489 -184.444385607949"}},
    {"HugeAxisAngleSameOnEveryBuild", kForm, {u"2", u"30"},
     Crlf({"hk -1e18", "ci 0 0 10 0 360 0.5 20"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1805.26751175438 949.650492234906 -447.842385847363 -1974.81455008699",
      "1786.24590492855 943.661784645618 -466.863992673193 -1980.80325767627"}},
};

class TangentsByAngle : public RunTableTest {};

TEST_P(TangentsByAngle, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsByAngle, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
