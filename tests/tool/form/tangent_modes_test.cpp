// Modes 1 to 4, 9 and 10 through the form, each a table of runs with the
// exact lines they write. Mode 1, the tangent at an angle, and mode 2, the
// two tangents in a direction, of circles and tilted ellipses, with the
// sheet's reach, the axis angle, the dialog's pen and degenerate curves
// drawing nothing; mode 3, the two tangents from indicated point 2, nothing
// for a point on or inside the curve; mode 4, which two picked curves are
// taken and their common tangents in order. Modes 9 and 10, the same
// tangents as segments between their ends, for every relation of two
// circles or two ellipses and every place of the point; where the curves
// touch, mode 4's line. Angles, tilts and sizes where the C libraries of
// Linux and Windows round differently: every build writes the same digits.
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
    // An angle far beyond a turn is reduced in degrees first: 1e15 degrees
    // is 280 degrees, exactly (it used to miss tangency by 0.35).
    {"HugeAngleIsItsAngleWithinATurn", kForm, {u"1", u"1e15"}, Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "2000.89622039145 342.657723133746 -1997.42325683811 -362.35387819399"}},
    {"AngleWithinATurnOfTheHugeOne", kForm, {u"1", u"280"}, Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "2000.89622039145 342.657723133746 -1997.42325683811 -362.35387819399"}},
    {"HugeReachSameOnEveryBuild", kForm, {u"1", u"0"}, Crlf({"hzs 1E15 0", "ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1", "10.0612323399574 1E15 10.0612323399574 -1E15"}},
    // A tilt of 1e18 degrees is 280 degrees, an axis angle of -1e18 is -280.
    {"HugeTiltIsItsTiltWithinATurn", kForm, {u"1", u"30"},
     Crlf({"ci 0 0 10 0 360 0.5 1e18"}),
     {"lg0", "ly0", "lc1", "lt1",
      "-1038.32206614021 -1750.08649535941 1046.25377956888 1733.89736560869"}},
    {"TiltWithinATurnOfTheHugeOne", kForm, {u"1", u"30"},
     Crlf({"ci 0 0 10 0 360 0.5 280"}),
     {"lg0", "ly0", "lc1", "lt1",
      "-1038.32206614021 -1750.08649535941 1046.25377956888 1733.89736560869"}},
    {"HugeAxisAngleIsItsAngleWithinATurn", kForm, {u"2", u"30"},
     Crlf({"hk -1e18", "ci 0 0 10 0 360 0.5 20"}),
     {"lg0", "ly0", "lc1", "lt1",
      "-684.90396474325 1910.99622162865 703.697817158968 -1904.15581876214",
      "-703.697817158968 1904.15581876214 684.903964743249 -1910.99622162865"}},
    {"AxisAngleWithinATurnOfTheHugeOne", kForm, {u"2", u"30"},
     Crlf({"hk -280", "ci 0 0 10 0 360 0.5 20"}),
     {"lg0", "ly0", "lc1", "lt1",
      "-684.90396474325 1910.99622162865 703.697817158968 -1904.15581876214",
      "-703.697817158968 1904.15581876214 684.903964743249 -1910.99622162865"}},
};

class TangentsByAngle : public RunTableTest {};

TEST_P(TangentsByAngle, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsByAngle, ::testing::ValuesIn(kByAngle), RunCaseName);

const RunCase kFromPoint[] = {
    {"Mode3PointOnCircleDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 5.000000000001", "ci 0 0 5"}), kNothingDrawn},
    {"Mode3EllipseFromBeside", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"-91.0768922830523 -32.0651368301836 101.076892283052 23.4048827923393",
          "-91.0768922830523 32.0651368301836 101.076892283052 -23.4048827923393"})},
    {"Mode3MirroredEllipseAsItsMirror", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 -0.5 0"}),
     Pen({"-91.0768922830523 -32.0651368301836 101.076892283052 23.4048827923393",
          "-91.0768922830523 32.0651368301836 101.076892283052 -23.4048827923393"})},
    {"Mode3PointInsideEllipseDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 5 0", "ci 0 0 10 0 360 0.5 0"}), kNothingDrawn},
    {"Mode3ZeroFlatnessDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 -20", "ci 0 0 10 0 360 0 0"}), kNothingDrawn},
    // The second tangent is the line x = 0, through point 2 and the contact
    // (0, 0): the polished contact leaves a remainder far below the last
    // printed digit (the circle intersection's grid left 4e-12).
    {"TangentFromPointNearQuadrantSameOnEveryBuild", kForm, {u"3"},
     Crlf({"hp2 0 -13", "ci -5 0 5"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1351.59793814433 -1510.15463917526 -1369.0206185567 1503.45360824742",
      "5.13960603216703E-228 2030 -5.13960603216703E-228 -2030"}},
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

// Each segment from point 2 to its contact, in mode 3's order (first the
// contact left of the way from the point to the centre: the same lines as
// Mode3CircleUtf8, whose centres lie on these ends).
const RunCase kSegmentsFromPoint[] = {
    {"Mode9CircleFromBelow", kForm, {u"9"}, kHeader + Crlf({"hp2 0 -13", "ci 0 0 5"}),
     Pen({"0 -13 -4.61538461538461 -1.92307692307692",
          "0 -13 4.61538461538461 -1.92307692307692"})},
    {"Mode9EllipseFromBeside", kForm, {u"9"},
     kHeader + Crlf({"bz", "hp2 20 0", "ci 0 0 10 0 360 0.5 0"}),
     [] {
       std::vector<std::string> lines =
           Pen({"20 0 5 -4.33012701892219", "20 0 5 4.33012701892219"});
       lines.insert(lines.begin(), "bz");
       return lines;
     }()},
    {"Mode9MirroredEllipseAsItsMirror", kForm, {u"9"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 -0.5 0"}),
     Pen({"20 0 5 -4.33012701892219", "20 0 5 4.33012701892219"})},
    {"Mode9TiltedEllipseInModeThreesOrder", kForm, {u"9"},
     kHeader + Crlf({"hp2 -12 17", "ci 3 1 10 0 360 0.5 20"}),
     Pen({"-12 17 10.6862640120282 6.13851843307053",
          "-12 17 -6.45000694719975 -2.25719263555421"})},
    {"Mode9PointOnCircleDrawsNothing", kForm, {u"9"},
     kHeader + Crlf({"hp2 0 5.000000000001", "ci 0 0 5"}), kNothingDrawn},
    {"Mode9PointInsideCircleDrawsNothing", kForm, {u"9"},
     kHeader + Crlf({"hp2 1 1", "ci 0 0 5"}), kNothingDrawn},
    {"Mode9PointOnEllipseDrawsNothing", kForm, {u"9"},
     kHeader + Crlf({"hp2 10 0", "ci 0 0 10 0 360 0.5 0"}), kNothingDrawn},
    {"Mode9PointInsideEllipseDrawsNothing", kForm, {u"9"},
     kHeader + Crlf({"hp2 5 0", "ci 0 0 10 0 360 0.5 0"}), kNothingDrawn},
};

class TangentSegmentsFromPoint : public RunTableTest {};

TEST_P(TangentSegmentsFromPoint, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentSegmentsFromPoint,
                         ::testing::ValuesIn(kSegmentsFromPoint), RunCaseName);

// Each segment from the contact on the first picked curve to the one on the
// second, in mode 4's order (for circles: outer +, -, inner +, - about the
// larger circle, whichever was picked first).
const RunCase kSegmentsOfTwoCurves[] = {
    {"Mode10CirclesOutside", kForm, {u"10"}, kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"}),
     CircleSegmentsWithPen()},
    {"Mode10SmallerCircleFirstStartsOnIt", kForm, {u"10"},
     kHeader + Crlf({"ci 30 0 5", "ci 0 0 10"}),
     Pen({"30.8333333333333 4.93006648591635 1.66666666666667 9.86013297183269",
          "30.8333333333333 -4.93006648591635 1.66666666666667 -9.86013297183269",
          "27.5 -4.33012701892219 5 8.66025403784439",
          "27.5 4.33012701892219 5 -8.66025403784439"})},
    {"Mode10CirclesCrossing", kForm, {u"10"}, kHeader + Crlf({"ci 0 0 10", "ci 12 0 5"}),
     Pen({"4.16666666666667 9.09059342886309 14.0833333333333 4.54529671443155",
          "4.16666666666667 -9.09059342886309 14.0833333333333 -4.54529671443155"})},
    {"Mode10CircleInsideWritesPenOnly", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10", "ci 2 0 3"}), Pen({})},
    // The inner tangents meet at the touching point: mode 4's line, once
    // (it was written twice, four lines for three tangents).
    {"Mode10CirclesTouchingOutside", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10", "ci 15 0 5"}),
     Pen({"3.33333333333333 9.42809041582063 16.6666666666667 4.71404520791032",
          "3.33333333333333 -9.42809041582063 16.6666666666667 -4.71404520791032",
          "10 100 10 -100"})},
    {"Mode10CirclesTouchingInside", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10", "ci 5 0 5"}), Pen({"10 100 10 -100"})},
    // Mode 4 draws these on the second circle; the segments still start on
    // the first.
    // Circles 1e-19 apart are not touching, but the inner tangents' two
    // contacts lie 6e-13 apart, one point to the host: mode 4's lines.
    {"Mode10ContactsTooCloseToWriteDrawTheLine", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 1e-6", "ci 2.0000000000001e-6 0 1e-6"}),
     Pen({"0 -1E-6 2.0000000000001E-6 -1E-6", "0 1E-6 2.0000000000001E-6 1E-6",
          "3.26148521704595E-5 -99.9999999999953 -3.06148521704592E-5 99.9999999999947",
          "-3.06148521704592E-5 -99.9999999999947 3.26148521704595E-5 99.9999999999953"})},
    {"Mode10EqualRadiiStartOnTheFirst", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 5", "ci 20 0 5"}),
     Pen({"0 -5 20 -5", "0 5 20 5", "2.5 4.33012701892219 17.5 -4.33012701892219",
          "2.5 -4.33012701892219 17.5 4.33012701892219"})},
    {"Mode10EllipsesSeparate", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0", "ci 30 5 6 0 360 0.4 30"}),
     Pen({"7.0010610736131 -3.57019410689179 29.6864097755589 7.55115581018613",
          "-2.07650056437524 4.89101588134176 33.0573561941476 8.6200711102392",
          "4.57257923443773 -4.4466706406251 28.0125974580534 1.5792614131755",
          "2.83496909849857 4.79486574917792 25.9013829935553 1.38535576358159"})},
    {"Mode10EllipsesCrossingAtTwoPoints", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 20", "ci 8 3 7 0 360 0.6 -15"}),
     Pen({"1.3736856894567 -4.81751928955127 12.3272188828813 -1.05079716164367",
          "-2.81553802075295 4.25835270644659 3.26278640282363 6.89212380571109"})},
    {"Mode10EllipsesCrossingAtFourPoints", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.4 0", "ci 0 0 10 0 360 0.4 90"}),
     Pen({"9.28476690885259 1.48556270541642 1.48556270541642 9.28476690885259",
          "-9.28476690885259 1.48556270541642 -1.48556270541642 9.28476690885259",
          "9.28476690885259 -1.48556270541642 1.48556270541642 -9.28476690885259",
          "-9.28476690885259 -1.48556270541642 -1.48556270541642 -9.28476690885259"})},
    {"Mode10EllipseInsideWritesPenOnly", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 10", "ci 1 0.5 4 0 360 0.6 -20"}), Pen({})},
    {"Mode10EllipsesNearlyIdentical", kForm, {u"10"},
     kHeader + Crlf({"ci 3 1 10 0 360 0.5 20", "ci 3 1 10.00001 0 360 0.49999 20"}),
     Pen({"11.7765969031623 5.38421200721653 11.7766297519133 5.38417875147096",
          "-6.54138044364044 -1.28298649898225 -6.54138423086242 -1.2830330891315",
          "-5.77659690316229 -3.38421200721653 -5.77662975191331 -3.38417875147096",
          "12.5413804436404 3.28298649898225 12.5413842308624 3.2830330891315"})},
    {"Mode10NegativeRadiusDrawsNothing", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 -10", "ci 30 0 5"}), kNothingDrawn},
};

class TangentSegmentsOfTwoCurves : public RunTableTest {};

TEST_P(TangentSegmentsOfTwoCurves, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentSegmentsOfTwoCurves,
                         ::testing::ValuesIn(kSegmentsOfTwoCurves), RunCaseName);

}  // namespace
