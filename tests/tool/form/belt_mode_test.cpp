// Mode 13, the belt around every picked circle and arc, through the form:
// the exact lines of the outline for two circles (equal, unequal, touching,
// crossing, nested), three and four circles with one inside the band,
// ellipse pairs (a mirrored one, two crossing as an X) and a mix; the
// stated start (the arc of the first picked curve on the band), curves that
// touch the band at one point, and the picks that have no belt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kBeltsOfTwoCircles[] = {
    // The arcs' angles run counter-clockwise from the first to the second.
    {"EqualCirclesMakeASlot", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 30 0 10"}),
     Pen({"ci 0 0 10 90 -90 1 0", "0 -10 30 -10", "ci 30 0 10 -90 90 1 0", "30 10 0 10"})},
    // cos 80.4059... = (10 - 5) / 30: the contacts of mode 10's outer
    // tangents.
    {"UnequalCircles", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"}),
     Pen({"ci 0 0 10 80.4059317731395 -80.4059317731395 1 0",
          "1.66666666666667 -9.86013297183269 30.8333333333333 -4.93006648591635",
          "ci 30 0 5 -80.4059317731395 80.4059317731395 1 0",
          "30.8333333333333 4.93006648591635 1.66666666666667 9.86013297183269"})},
    // Touching from outside, cos 70.5287... = 1/3.
    {"TouchingCircles", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "ci 15 0 5"}),
     Pen({"ci 0 0 10 70.5287793655093 -70.5287793655093 1 0",
          "3.33333333333334 -9.42809041582063 16.6666666666667 -4.71404520791032",
          "ci 15 0 5 -70.5287793655093 70.5287793655093 1 0",
          "16.6666666666667 4.71404520791032 3.33333333333334 9.42809041582063"})},
    {"EqualTouchingCirclesMakeASlot", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 5", "ci 10 0 5"}),
     Pen({"ci 0 0 5 90 -90 1 0", "0 -5 10 -5", "ci 10 0 5 -90 90 1 0", "10 5 0 5"})},
    // The band goes round both; cos 80.4059... = (10 - 8) / 12.
    {"CrossingCircles", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "ci 12 0 8"}),
     Pen({"ci 0 0 10 80.4059317731395 -80.4059317731395 1 0",
          "1.66666666666667 -9.86013297183269 13.3333333333333 -7.88810637746615",
          "ci 12 0 8 -80.4059317731395 80.4059317731395 1 0",
          "13.3333333333333 7.88810637746615 1.66666666666667 9.86013297183269"})},
    // One inside the other: the outer curve whole, whichever came first;
    // one touching it from inside changes nothing.
    {"NestedCirclesGiveTheOuterWhole", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 2 0 3"}), Pen({"ci 0 0 10"})},
    {"InnerCirclePickedFirst", kForm, {u"13"}, kHeader + Crlf({"ci 2 0 3", "ci 0 0 10"}),
     Pen({"ci 0 0 10"})},
    {"CircleTouchingFromInside", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 5 0 5"}), Pen({"ci 0 0 10"})},
    // The outline is written with the dialog's pen after "bz", as the other
    // constructions write theirs.
    {"PaperLengthsAndTheDialogsPen", kForm, {u"13"},
     kHeader + Crlf({"bz", "ci 0 0 10", "ci 30 0 10"}),
     {"bz", "lg0", "ly0", "lc3", "lt5", "lw25", "ci 0 0 10 90 -90 1 0", "0 -10 30 -10",
      "ci 30 0 10 -90 90 1 0", "30 10 0 10"},
     std::string(kMark) + Crlf({"50", "50", "3", "5", "25", "0"})},
};

// The belt of the ellipses (110, 120) r 60 flatness 0.5 tilt 30 and (270,
// 150) r 40 flatness 0.6 tilt -20 after the first ellipse's arc.
std::vector<std::string> TwoEllipsesBelt(const std::string& firstArc) {
  return Pen({firstArc, "94.551903066267 81.9299048082501 291.553601915003 124.538798707646",
              "ci 270 150 40 -43.6101145870128 131.542809341907 0.6 -20",
              "251.216331371839 175.952575044136 130.995175252412 159.063718250086"});
}

const RunCase kBeltsOfSeveralCurves[] = {
    // The small circle lies inside the band and is not drawn.
    {"ThreeCirclesOneInsideTheBand", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 40 0 10", "ci 20 0 3"}),
     Pen({"ci 0 0 10 90 -90 1 0", "0 -10 40 -10", "ci 40 0 10 -90 90 1 0", "40 10 0 10"})},
    // The middle pulley touches the band at two single points: no arc of
    // its own, and the band runs straight past it.
    {"ThreePulleysInARow", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 20 0 10", "ci 40 0 10"}),
     Pen({"ci 0 0 10 90 -90 1 0", "0 -10 40 -10", "ci 40 0 10 -90 90 1 0", "40 10 0 10"})},
    // The first picked circle lies inside: the outline starts with the arc
    // of the next one picked, then goes on counter-clockwise.
    {"StartsWithTheFirstPickedCurveOnTheBand", kForm, {u"13"},
     kHeader + Crlf({"ci 20 0 3", "ci 40 0 10", "ci 0 0 10"}),
     Pen({"ci 40 0 10 -90 90 1 0", "40 10 0 10", "ci 0 0 10 90 -90 1 0", "0 -10 40 -10"})},
    // Three on the band counter-clockwise, the fourth inside; cos 85.4114...
    // = (10 - 6) / 50.
    {"FourCirclesOneInsideTheBand", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 50 0 6", "ci 25 40 8", "ci 25 12 4"}),
     Pen({"ci 0 0 10 145.564552118749 -85.4114342642142 1 0",
          "0.799999999999995 -9.96794863550169 50.48 -5.98076918130101",
          "ci 50 0 6 -85.4114342642142 29.5753185349157 1 0",
          "55.2182457533619 2.96140359585119 31.9576610044825 43.9485381278016",
          "ci 25 40 8 29.5753185349157 145.564552118749 1 0",
          "18.4018895573152 44.523819026678 -8.24763805335602 5.65477378334746"})},
    // Arcs of ellipses carry their flatness and tilt; the angles are
    // parameter angles of the ellipse's own frame.
    {"TwoEllipses", kForm, {u"13"},
     kHeader + Crlf({"ci 110 120 60 0 360 0.5 30", "ci 270 150 40 0 360 0.6 -20"}),
     TwoEllipsesBelt("ci 110 120 60 51.0552841495837 -122.698947783605 0.5 30")},
    // A negative flatness mirrors the ellipse: the same outline, its arc
    // written with that flatness, from the mirrored angles.
    {"MirroredEllipseKeepsItsFlatness", kForm, {u"13"},
     kHeader + Crlf({"ci 110 120 60 0 360 -0.5 30", "ci 270 150 40 0 360 0.6 -20"}),
     TwoEllipsesBelt("ci 110 120 60 122.698947783605 -51.0552841495837 -0.5 30")},
    // Two ellipses crossing as an X: each curve twice on the band.
    {"EllipsesCrossingAsAnX", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 20 0 360 0.2 0", "ci 0 0 20 0 360 0.2 90"}),
     Pen({"ci 0 0 20 168.69006752598 -168.69006752598 0.2 0",
          "-19.6116135138184 -0.784464540552722 -0.784464540552722 -19.6116135138184",
          "ci 0 0 20 168.69006752598 -168.69006752598 0.2 90",
          "0.784464540552722 -19.6116135138184 19.6116135138184 -0.784464540552735",
          "ci 0 0 20 -11.3099324740202 11.3099324740202 0.2 0",
          "19.6116135138184 0.784464540552735 0.784464540552735 19.6116135138184",
          "ci 0 0 20 -11.3099324740202 11.3099324740202 0.2 90",
          "-0.784464540552735 19.6116135138184 -19.6116135138184 0.784464540552722"})},
    {"EllipseHoldingACircle", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0", "ci 1 0 3"}), Pen({"ci 0 0 10 0 360 0.5 0"})},
    // Pulleys, one of them an ellipse: the guide's figure.
    {"TwoCirclesAndAnEllipse", kForm, {u"13"},
     kHeader + Crlf({"ci 110 100 45", "ci 290 120 30", "ci 200 215 40 0 360 0.55 25"}),
     Pen({"ci 110 100 45 133.888782066532 -78.9089207278488 1 0",
          "118.656613135062 55.8404817844456 295.771075423374 90.5603211896304",
          "ci 290 120 30 -78.9089207278488 39.4550891037897 1 0",
          "313.163687952676 139.064195771945 234.588191330068 234.536268460746",
          "ci 200 215 40 8.0696015326483 121.885953490529 0.55 25",
          "172.95582980476 223.000445974002 78.803266773133 132.43090865165"})},
    // A held curve's own numbers come back as the host gave them, so that
    // the arc lies on that very curve.
    {"CurveNumbersComeBackExactly", kForm, {u"13"},
     kHeader + Crlf({"ci 0.30000000000000004 0 10", "ci 30 0 10"}),
     Pen({"ci 0.30000000000000004 0 10 90 -90 1 0", "0.3 -10 30 -10",
          "ci 30 0 10 -90 90 1 0", "30 10 0.3 10"})},
};

// Picks without a belt leave the file as the host wrote it.
const RunCase kPicksWithoutABelt[] = {
    {"OneCircle", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10"}), kLeftAsWritten},
    {"CircleAndLine", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "0 0 5 5"}),
     kLeftAsWritten},
    {"OneUsableCurve", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "ci 5 5 0"}),
     kLeftAsWritten},
    {"FlatEllipseIsNoCurve", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 30 0 10 0 360 0 0"}), kLeftAsWritten},
    {"OneCircleTwice", kForm, {u"13"}, kHeader + Crlf({"ci 0 0 10", "ci 0 0 10"}),
     kLeftAsWritten},
    // An arc is its whole curve, and a turn more of tilt is the same tilt.
    {"ArcOfThePickedCircle", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10", "ci 0 0 10 30 60 1 0"}), kLeftAsWritten},
    {"OneEllipseTwice", kForm, {u"13"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0", "ci 0 0 10 20 30 0.5 360"}), kLeftAsWritten},
};

class Belt : public RunTableTest {};

TEST_P(Belt, WritesTheOutlineOrNothing) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(TwoCircles, Belt, ::testing::ValuesIn(kBeltsOfTwoCircles),
                         RunCaseName);
INSTANTIATE_TEST_SUITE_P(SeveralCurves, Belt, ::testing::ValuesIn(kBeltsOfSeveralCurves),
                         RunCaseName);
INSTANTIATE_TEST_SUITE_P(NoBelt, Belt, ::testing::ValuesIn(kPicksWithoutABelt), RunCaseName);

}  // namespace
