// The entry condition of each mode: a run whose picks do not suit its mode
// is rejected and leaves the exchange file exactly as it was.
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
    {"Mode9WithLinesOnlyIsRejected", kForm, {u"9"}, kHeader + Crlf({"hp2 0 -13"}) + kLine,
     kLeftAsWritten},
    {"Mode10WithOneArcIsRejected", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}) + kLine, kLeftAsWritten},
};

class FormModes : public RunTableTest {};

TEST_P(FormModes, RejectedRunLeavesTheFileAsWritten) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, FormModes, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
