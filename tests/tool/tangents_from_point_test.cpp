// Mode 3 through the form: the two tangents from indicated point 2 to a
// circle or ellipse, nothing for a point on or inside the curve or a flat
// curve, and a contact near a quadrant that every build writes alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode3PointOnCircleDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 5.000000000001", "ci 0 0 5"}), kNothingDrawn},
    {"Mode3EllipseFromBeside", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 0.5 0"}),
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

INSTANTIATE_TEST_SUITE_P(Rows, TangentsFromPoint, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
