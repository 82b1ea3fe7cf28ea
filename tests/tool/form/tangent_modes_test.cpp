// Modes 1 to 4 through the form, each a table of runs with the exact lines
// they write. Mode 1, the tangent at an angle, and mode 2, the two tangents
// in a direction, of circles and tilted ellipses, with the sheet's reach,
// the axis angle, the dialog's pen and degenerate curves drawing nothing;
// mode 3, the two tangents from indicated point 2, nothing for a point on or
// inside the curve; mode 4, which two picked curves are taken and their
// common tangents in order. Angles, tilts and sizes where the C libraries
// of Linux and Windows round differently: every build writes the same
// digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kByAngle[] = {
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
    {"Mode2EllipseHorizontal", kForm, {u"2", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}),
     Pen({"100 -5 -100 -4.99999999999999", "100 5 -100 5.00000000000001"})},
    // A negative flatness is the ellipse mirrored in its own axis: the same
    // points, so the same tangents (the tool used to draw nothing).
    {"Mode2NegativeFlatnessDrawsTheMirroredEllipsesTangents", kForm, {u"2", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 -0.5 0"}),
     Pen({"100 -5 -100 -4.99999999999999", "100 5 -100 5.00000000000001"})},
    {"Mode1NegativeFlatnessTakesTheMirroredPoint", kForm, {u"1", u"30"},
     kHeader + Crlf({"ci 0 0 10 0 360 -0.5 0"}), Pen({"-66.9326405640015 -67.9653670707973 84.2531486396903 62.9653670707972"})},
    {"Mode1PositiveFlatnessAtTheMirroredAngle", kForm, {u"1", u"-30"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}), Pen({"-66.9326405640015 -67.9653670707973 84.2531486396903 62.9653670707972"})},
    // The direction vector's cubic factors fell under the zero-vector limit
    // for radii below about 2e-5: the tangent came out horizontal.
    {"Mode1TinyEllipseRunsAlongTheTangent", kForm, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 1e-6 0 360 0.5 0"}), Pen({"9.99999359905404E-7 -100 1.00000065234106E-6 100"})},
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

INSTANTIATE_TEST_SUITE_P(Rows, TangentsByAngle, ::testing::ValuesIn(kByAngle), RunCaseName);

const RunCase kFromPoint[] = {
    {"Mode3PointOnCircleDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 5.000000000001", "ci 0 0 5"}), kNothingDrawn},
    {"Mode3EllipseFromBeside", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"-91.0768922830524 -32.0651368301831 101.076892283052 23.4048827923387",
          "-91.0768922830523 32.0651368301837 101.076892283052 -23.4048827923393"})},
    {"Mode3MirroredEllipseAsItsMirror", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 -0.5 0"}),
     Pen({"-91.0768922830524 -32.0651368301831 101.076892283052 23.4048827923387",
          "-91.0768922830523 32.0651368301837 101.076892283052 -23.4048827923393"})},
    {"Mode3PointInsideEllipseDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 5 0", "ci 0 0 10 0 360 0.5 0"}), kNothingDrawn},
    {"Mode3ZeroFlatnessDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 -20", "ci 0 0 10 0 360 0 0"}), kNothingDrawn},
    {"TangentFromPointNearQuadrantSameOnEveryBuild", kForm, {u"3"},
     Crlf({"hp2 0 -13", "ci -5 0 5"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1351.59793814149 -1510.15463917781 -1369.02061855387 1503.45360824999",
      "-3.48347909070845E-12 2030.00000000001 -3.98068569116228E-12 -2029.99999999999"}},
};

class TangentsFromPoint : public RunTableTest {};

TEST_P(TangentsFromPoint, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsFromPoint, ::testing::ValuesIn(kFromPoint), RunCaseName);

const RunCase kOfTwoCurves[] = {
    {"Mode4TwoArcsSmallerFirst", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10 0 90 1 0"}),
     CircleTangentsWithPen()},
    {"Mode4FirstCircleWithFirstArc", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10", "ci 100 100 1"}),
     CircleTangentsWithPen()},
    {"Mode4MirroredArcAsItsCircle", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 -1 0", "ci 0 0 10 0 90 1 0"}),
     CircleTangentsWithPen()},
    {"Mode4NestedCirclesWritePenOnly", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 10", "ci 2 0 3"}), Pen({})},
    {"Mode4NegativeRadiusDrawsNothing", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 -10", "ci 30 0 5"}), kNothingDrawn},
};

class TangentsOfTwoCurves : public RunTableTest {};

TEST_P(TangentsOfTwoCurves, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsOfTwoCurves, ::testing::ValuesIn(kOfTwoCurves), RunCaseName);

}  // namespace
