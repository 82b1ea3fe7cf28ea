// Mode 4 through the form: which two picked curves are taken, their common
// tangents in order, nested curves and unusable ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

// Circles (0, 0) r 10 and (30, 0) r 5: outer +, outer -, inner +, inner -,
// after the header's pen state.
std::vector<std::string> CircleTangentsWithPen() {
  return Pen({"-96.9346630516603 26.5267996384994 100.267996384994 -6.80653369483397",
              "100.267996384994 6.80653369483397 -96.9346630516603 -26.5267996384994",
              "-81.6025403784438 58.6602540378444 91.6025403784439 -41.3397459621556",
              "91.6025403784439 41.3397459621556 -81.6025403784438 -58.6602540378444"});
}

const RunCase kCases[] = {
    {"Mode4TwoArcsSmallerFirst", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10 0 90 1 0"}),
     CircleTangentsWithPen()},
    {"Mode4FirstCircleWithFirstArc", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10", "ci 100 100 1"}),
     CircleTangentsWithPen()},
    {"Mode4NestedCirclesWritePenOnly", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 10", "ci 2 0 3"}), Pen({})},
    {"Mode4NegativeRadiusDrawsNothing", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 -10", "ci 30 0 5"}), kNothingDrawn},
};

class TangentsOfTwoCurves : public RunTableTest {};

TEST_P(TangentsOfTwoCurves, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, TangentsOfTwoCurves, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
