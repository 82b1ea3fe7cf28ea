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
// Drawings at real scales (1/50, 1/100, 2/1, paper lengths, scales that are
// no scale), and the faults of small curves, touching and identical circles
// and the order of mode 10's ends.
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


// The scale of a drawing: the file's coordinates are paper lengths times the
// scale of their layer group, unless it holds "bz" (paper lengths). Each
// tangent reaches the sheet's width plus height to either side on the paper,
// so (width + height) x the scale of the layer group the lines go to in the
// file. A scale that is not a finite positive number counts as 1. The lines
// were 1/scale too short: 1000 717 1000 -717 at 1/100 below.
std::string Scales(const std::string& scale) {
  std::string hs = "hs";
  for (int g = 0; g < 16; ++g) hs += " " + scale;
  return hs;
}
const std::string kPen = Crlf({"lg0", "ly0", "lc1", "lt1", "lw1"});
const std::string kA3 = Crlf({"hzs 420 297"});

const RunCase kAtRealScales[] = {
    {"Mode1At1To100", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("100")}) + kPen + Crlf({"ci 0 0 1000"}),
     Pen({"1000 71700 1000 -71700"})},
    {"Mode1At2To1", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("0.5")}) + kPen + Crlf({"ci 0 0 10"}),
     Pen({"10 358.5 10 -358.5"})},
    {"Mode1InPaperLengths", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("100"), "bz"}) + kPen + Crlf({"ci 0 0 10"}),
     {"bz", "lg0", "ly0", "lc1", "lt1", "lw1", "10 717 10 -717"}},
    // The lines go to the host's current layer group: its scale counts.
    {"Mode2TakesTheScaleOfTheCurrentGroup", kForm, {u"2", u"0"},
     kA3 + Crlf({"hs 1 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1", "lg3", "ly0", "lc1", "lt1",
                 "lw1", "ci 0 0 10"}),
     {"lg3", "ly0", "lc1", "lt1", "lw1", "35850 -10 -35850 -9.99999999999561",
      "35850 10 -35850 10.0000000000044"}},
    // At 1/50 the four lines around the first circle stopped 8 650 to 9 270
    // units short of the second.
    {"Mode4At1To50", kForm, {u"4"},
     kA3 + Crlf({Scales("50")}) + kPen + Crlf({"ci 0 0 2000", "ci 10000 0 1500"}),
     Pen({"-35705.1594571229 3789.99843554382 35905.1594571229 204.998435543818",
          "35905.1594571229 -204.998435543818 -35705.1594571229 -3789.99843554382",
          "-32882.4767363874 14420.9993995195 34282.4767363874 -10674.0006004805",
          "34282.4767363874 10674.0006004805 -32882.4767363874 -14420.9993995195"})},
    // A 1 mm hole on a 1/100 sheet in paper lengths.
    {"Mode3OnAHoleInPaperLengths", kForm, {u"3"},
     kA3 + Crlf({Scales("100"), "bz"}) + kPen + Crlf({"hp2 0.05 0.02", "ci 0 0 0.005"}),
     {"bz", "lg0", "ly0", "lc1", "lt1", "lw1",
      "638.120245168629 326.942736164804 -638.115685235769 -326.951635996955",
      "-687.567658961732 -203.321701682046 687.564823166803 203.331291169369"}},
    {"Mode9OnAHoleInPaperLengths", kForm, {u"9"},
     kA3 + Crlf({Scales("100"), "bz"}) + kPen + Crlf({"hp2 0.05 0.02", "ci 0 0 0.005"}),
     {"bz", "lg0", "ly0", "lc1", "lt1", "lw1",
      "0.05 0.02 0.00227996643013166 -0.00444991607532914",
      "0.05 0.02 -0.00141789746461442 0.00479474366153604"}},
    {"ZeroScaleCountsAsOne", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("0")}) + kPen + Crlf({"ci 0 0 10"}), Pen({"10 717 10 -717"})},
    {"NegativeScaleCountsAsOne", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("-100")}) + kPen + Crlf({"ci 0 0 10"}), Pen({"10 717 10 -717"})},
    {"ScaleNotANumberCountsAsOne", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("abc")}) + kPen + Crlf({"ci 0 0 10"}), Pen({"10 717 10 -717"})},
    {"HugeScaleReachesAsFar", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("1e300")}) + kPen + Crlf({"ci 0 0 10"}),
     Pen({"4.39035877494326E286 7.17E302 4.39035877494326E286 -7.17E302"})},
    {"ReachOverflowingDrawsNothing", kForm, {u"1", u"0"},
     kA3 + Crlf({Scales("1e307")}) + kPen + Crlf({"ci 0 0 10"}), Pen({})},
    // Without a size line the sheet is A0 (1189 + 841).
    {"MissingSheetSizeIsA0AtTheScale", kForm, {u"1", u"0"},
     Crlf({Scales("100")}) + kPen + Crlf({"ci 0 0 10"}),
     Pen({"10.0000000000124 203000 10.0000000000124 -203000"})},
    {"SheetOfSizeZeroDrawsNoTangent", kForm, {u"1", u"0"},
     Crlf({"hzs 0 0", Scales("100")}) + kPen + Crlf({"ci 0 0 10"}), Pen({})},
};

class TangentsAtRealScales : public RunTableTest {};

TEST_P(TangentsAtRealScales, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsAtRealScales, ::testing::ValuesIn(kAtRealScales),
                         RunCaseName);

// Small curves, touching and identical circles, and the order of mode 10's
// ends, each a fault the tool had.
const RunCase kSizesAndRelations[] = {
    // Mode 3 took its contacts from the circle intersection's grid of 1e-10:
    // it drew the vertical line through (0.001, 0) twice, two radii from
    // point 2. Both lines pass through (0.003, 0) at +-19.47 degrees.
    {"Mode3TinyCircleLinesPassThroughPoint2", kForm, {u"3"},
     kHeader + Crlf({"hp2 0.003 0", "ci 0 0 0.001"}),
     Pen({"94.2812374915397 33.3323905242918 -94.280570824873 -33.3342761423749",
          "-94.280570824873 33.3342761423749 94.2812374915397 -33.3323905242918"})},
    // A point five radii out counted as on a circle of radius 1e-6.
    {"Mode3PointFiveRadiiOutOfATinyCircle", kForm, {u"3"},
     kHeader + Crlf({"hp2 5e-6 0", "ci 0 0 1e-6"}),
     Pen({"97.9795899113271 19.9999990202041 -97.9795895113271 -20.0000009797959",
          "-97.9795895113271 20.0000009797959 97.9795899113271 -19.9999990202041"})},
    {"Mode9PointFiveRadiiOutOfATinyEllipse", kForm, {u"9"},
     kHeader + Crlf({"hp2 5e-6 0", "ci 0 0 1e-6 0 360 0.5 0"}),
     Pen({"5E-6 0 2E-7 -4.89897948556636E-7", "5E-6 0 2E-7 4.89897948556636E-7"})},
    {"Mode4TouchingCirclesEachTangentOnce", kForm, {u"4"},
     kHeader + Crlf({"ci 100 100 40", "ci 160 100 20"}),
     Pen({"19.052429175127 171.045694996616 207.61423749154 104.379028329949",
          "207.61423749154 95.6209716700508 19.052429175127 28.9543050033841",
          "140 200 140 0"})},
    {"Mode4IdenticalCirclesHaveNoTangent", kForm, {u"4"},
     kHeader + Crlf({"ci 100 100 40", "ci 100 100 40"}), Pen({})},
    {"Mode4IdenticalEllipsesHaveNoTangent", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0", "ci 0 0 10 0 360 0.5 0"}), Pen({})},
    // An ellipse picked before a circle: from the ellipse to the circle (the
    // segments ran from the circle, which the curve pair takes first).
    {"Mode10EllipsePickedFirstStartsOnIt", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0", "ci 30 0 5"}),
     Pen({"-8.41971873800978E-64 5 30 5",
          "6.15384615384615 3.94113490998446 28.1818181818182 -4.657704893618",
          "0 -5 30 -5",
          "6.15384615384615 -3.94113490998446 28.1818181818182 4.657704893618"})},
    {"Mode10CirclePickedFirstStartsOnIt", kForm, {u"10"},
     kHeader + Crlf({"ci 30 0 5", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"30 5 -8.41971873800978E-64 5",
          "28.1818181818182 -4.657704893618 6.15384615384615 3.94113490998446",
          "30 -5 0 -5",
          "28.1818181818182 4.657704893618 6.15384615384615 -3.94113490998446"})},
};

class TangentsAtEverySize : public RunTableTest {};

TEST_P(TangentsAtEverySize, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsAtEverySize, ::testing::ValuesIn(kSizesAndRelations),
                         RunCaseName);

}  // namespace
