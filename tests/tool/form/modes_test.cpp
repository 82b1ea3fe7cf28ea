// The entry condition of each mode: a run whose picks do not suit its mode,
// or that reads an indicated point the host did not deliver, is rejected
// and leaves the exchange file exactly as it was. A point delivered at the
// origin counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode4WithOneCircleIsRejected", kForm, {u"4"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},
    {"Mode6WithCircleOnlyIsRejected", kForm, {u"6"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},
    // Without its point 2, mode 3 drew two tangents through the origin.
    {"Mode3WithoutPoint2IsRejected", kForm, {u"3"},
     kHeader + Crlf({"hp1 0 -20", "hp3 0 -20", "ci 0 0 10"}), kLeftAsWritten},
    {"Mode3WithPoint2AtTheOriginDraws", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 0", "ci 20 0 10"}), Pen({"-71.6025403784439 -41.3397459621556 101.602540378444 58.6602540378444",
          "101.602540378444 -58.6602540378444 -71.6025403784439 41.3397459621556"})},
    // Without its point 2, mode 6 cut the line as if it were at the origin.
    {"Mode6WithoutPoint2IsRejected", kForm, {u"6"},
     kHeader + Crlf({"hp1 50 0", "hp3 60 0"}) + kLine, kLeftAsWritten},
    {"Mode6WithoutPoint3IsRejected", kForm, {u"6"},
     kHeader + Crlf({"hp2 40 0"}) + kLine, kLeftAsWritten},
    {"Mode7WithoutPoint2IsRejected", kForm, {u"7"},
     kHeader + Crlf({"hp3 60 0"}) + kLine, kLeftAsWritten},
    {"Mode7WithoutPoint3IsRejected", kForm, {u"7"},
     kHeader + Crlf({"hp1 60 0", "hp2 40 0"}) + kLine, kLeftAsWritten},
    {"Mode8WithoutPoint1IsRejected", kForm, {u"8"},
     kHeader + Crlf({"hp2 120 0", "hp3 10 0"}) + kLine, kLeftAsWritten},
    {"Mode8WithoutPoint2IsRejected", kForm, {u"8"},
     kHeader + Crlf({"hp1 90 0"}) + kLine, kLeftAsWritten},
    // Suffixes mark how the host snapped the point; it was delivered.
    {"Mode6WithPointsAtTheOriginAndSuffixesCuts", kForm, {u"6"},
     WithPoints("hp2- 0 0", "hp3ln 40 0"), HdPen({"40 0 100 0"})},
    {"Mode9WithLinesOnlyIsRejected", kForm, {u"9"}, kHeader + Crlf({"hp2 0 -13"}) + kLine,
     kLeftAsWritten},
    {"Mode10WithOneArcIsRejected", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}) + kLine, kLeftAsWritten},
    {"Mode9WithoutPoint2IsRejected", kForm, {u"9"},
     kHeader + Crlf({"hp3 0 -20", "ci 0 0 10"}), kLeftAsWritten},
};

class FormModes : public RunTableTest {};

TEST_P(FormModes, EntryConditionDecidesTheRun) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, FormModes, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
