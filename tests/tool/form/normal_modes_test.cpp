// Mode 12 through the form, a table of runs with the exact lines they
// write: the normals of the picked circle or ellipse through indicated
// point 2, each from the point to its foot, nearest foot first (equally
// near: counterclockwise from the x axis about the centre). A point outside
// and inside a circle, on it (its own foot drawn as the normal's line) and
// at its centre (every line a normal: nothing drawn); an ellipse from
// outside, from inside its evolute (four), on the evolute (the double foot
// once), at its cusps (the triple foot once), at its centre and on the
// ellipse; tilted, mirrored and flat ellipses; paper lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const std::string kEllipse = "ci 0 0 10 0 360 0.5 0";

const RunCase kNormals[] = {
    {"CircleFromOutside", kForm, {u"12"}, kHeader + Crlf({"hp2 20 5", "ci 0 0 10"}),
     Pen({"20 5 9.70142500145332 2.42535625036333",
          "20 5 -9.70142500145332 -2.42535625036333"})},
    {"CircleFromInside", kForm, {u"12"}, kHeader + Crlf({"hp2 3 4", "ci 0 0 10"}),
     Pen({"3 4 6 8", "3 4 -6 -8"})},
    // The point is its own foot: that normal is the line through it,
    // written from its end outside the circle.
    {"CircleFromOnItDrawsTheNormalLine", kForm, {u"12"},
     kHeader + Crlf({"hp2 6 8", "ci 0 0 10"}), Pen({"66 88 -54 -72", "6 8 -6 -8"})},
    {"CircleCentreDrawsNothing", kForm, {u"12"}, kHeader + Crlf({"hp2 0 0", "ci 0 0 10"}),
     kNothingDrawn},
    {"TiltedEllipseFromOutside", kForm, {u"12"},
     kHeader + Crlf({"hp2 20 12", "ci 3 1 10 0 360 0.5 20"}),
     Pen({"20 12 11.9357569695242 5.2099038981061",
          "20 12 -6.22303678213898 -2.79753551511867"})},
    {"EllipseInsideTheEvoluteHasFour", kForm, {u"12"},
     kHeader + Crlf({"hp2 2 1", kEllipse}),
     Pen({"2 1 2.49490797240281 4.84188584668311", "2 1 2.86610763325821 -4.79023556400359",
          "2 1 9.95846580413469 -0.45523588058281",
          "2 1 -9.98614807646238 -0.263081068763381"})},
    // (3.84, -3.24) is the centre of curvature of the point (8, 3): the
    // double foot there once. Just inside the evolute it parts in two, just
    // outside it is gone.
    {"EllipseOnTheEvoluteHasTheDoubleFootOnce", kForm, {u"12"},
     kHeader + Crlf({"hp2 3.84 -3.24", kEllipse}),
     Pen({"3.84 -3.24 4.13814790382762 -4.55180546393536", "3.84 -3.24 8 3",
          "3.84 -3.24 -9.89814790382762 0.711805463935357"})},
    {"EllipseJustInsideTheEvolute", kForm, {u"12"},
     kHeader + Crlf({"hp2 3.8 -3.2", kEllipse}),
     Pen({"3.8 -3.2 4.10600356117009 -4.5590770654722",
          "3.8 -3.2 7.44732047721799 3.336818009332",
          "3.8 -3.2 8.47994386555365 2.65002603935599",
          "3.8 -3.2 -9.89993457060839 0.705566350117549"})},
    {"EllipseJustOutsideTheEvolute", kForm, {u"12"},
     kHeader + Crlf({"hp2 3.9 -3.3", kEllipse}),
     Pen({"3.9 -3.3 4.18597029625362 -4.54086039971728",
          "3.9 -3.3 -9.89546284595814 0.721078196914542"})},
    // The cusps of the evolute, (0, 15) and (7.5, 0): three feet in one at
    // the far end of the minor axis, at the near end of the major axis.
    {"EllipseOnTheCuspOfTheMinorAxis", kForm, {u"12"},
     kHeader + Crlf({"hp2 0 15", kEllipse}), Pen({"0 15 0 5", "0 15 0 -5"})},
    {"EllipseOnTheCuspOfTheMajorAxis", kForm, {u"12"},
     kHeader + Crlf({"hp2 7.5 0", kEllipse}), Pen({"7.5 0 10 0", "7.5 0 -10 0"})},
    // The ends of the axes, equally near in pairs: counterclockwise from
    // the x axis.
    {"EllipseCentreHasTheEndsOfItsAxes", kForm, {u"12"},
     kHeader + Crlf({"hp2 0 0", kEllipse}),
     Pen({"0 0 0 5", "0 0 0 -5", "0 0 10 0", "0 0 -10 0"})},
    {"EllipseFromOnItDrawsTheNormalLine", kForm, {u"12"},
     kHeader + Crlf({"hp2 10 0", kEllipse}), Pen({"110 0 -90 0", "10 0 -10 0"})},
    {"TiltedEllipseInsideTheEvolute", kForm, {u"12"},
     kHeader + Crlf({"hp2 4.538566 1.524282", "ci 3 1 10 0 360 0.5 20"}),
     Pen({"4.538566 1.524282 6.70112532508316 -2.84796458401976",
          "4.538566 1.524282 3.37151125555387 6.32911027049304",
          "4.538566 1.524282 12.3920039523948 4.43360598084652",
          "4.538566 1.524282 -6.40005468594271 -2.41155658605702"})},
    {"MirroredEllipseAsItsMirror", kForm, {u"12"},
     kHeader + Crlf({"hp2 4.538566 1.524282", "ci 3 1 10 0 360 -0.5 20"}),
     Pen({"4.538566 1.524282 6.70112532508316 -2.84796458401976",
          "4.538566 1.524282 3.37151125555387 6.32911027049304",
          "4.538566 1.524282 12.3920039523948 4.43360598084652",
          "4.538566 1.524282 -6.40005468594271 -2.41155658605702"})},
    {"FlatEllipseInsideTheEvolute", kForm, {u"12"},
     kHeader + Crlf({"hp2 1 3", "ci 0 0 10 0 360 0.05 -35"}),
     Pen({"1 3 -0.443606471703548 0.918580242185193",
          "1 3 -1.03742888132687 0.118604714905604",
          "1 3 -8.19516791556582 5.72812302887509",
          "1 3 8.18672922014547 -5.74091443547949"})},
    // The normal line of a point on the curve reaches the sheet's edge at
    // the drawing's scale, as a tangent does; segments do not depend on it.
    {"InPaperLengthsAt1To100", kForm, {u"12"},
     Crlf({"hzs 420 297", "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
           "bz", "lg0", "ly0", "lc1", "lt1", "lw1", "hp2 0 10", "ci 0 0 10"}),
     {"bz", "lg0", "ly0", "lc1", "lt1", "lw1", "0 727 0 -707", "0 10 0 -10"}},
    {"ZeroRadiusDrawsNothing", kForm, {u"12"}, kHeader + Crlf({"hp2 3 4", "ci 0 0 0"}),
     kNothingDrawn},
};

class NormalsThroughPoint2 : public RunTableTest {};

TEST_P(NormalsThroughPoint2, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, NormalsThroughPoint2, ::testing::ValuesIn(kNormals), RunCaseName);

}  // namespace
