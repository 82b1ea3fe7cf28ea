// Modes 6 to 8 through the form: cutting out, keeping and moving to the
// indicated points, from before the start to beyond the end, vertical lines,
// the line's own attributes and RGB colour, the other picked entities
// written back after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode6RgbLineAndBz", kForm, {u"6"},
     kHeader + Crlf({"bz", "hp2 30 5", "hp3 70 -5", "lc10 16711680"}) + kLine,
     {"hd", "bz", "lg0", "ly0", "lc10 16711680", "lt1", "lw1", "0 0 30 0",
      "70 0 100 0"}},
    {"Mode6FromBeforeStart", kForm, {u"6"}, WithPoints("hp2 -10 0", "hp3 40 0"),
     HdPen({"40 0 100 0"})},
    {"Mode6WholeLineGoes", kForm, {u"6"}, WithPoints("hp2 -10 0", "hp3 110 0"),
     HdPen({})},
    {"Mode6BeyondEndLengthens", kForm, {u"6"}, WithPoints("hp2 120 0", "hp3 130 0"),
     HdPen({"0 0 120 0"})},
    {"Mode6VerticalLine", kForm, {u"6"},
     kHeader + Crlf({"hp2 5 30", "hp3 -5 70", "0 0 0 100"}),
     HdPen({"0 0 1.83697019872103E-15 30", "4.28626379701574E-15 70 0 100"})},
    // "hd" removes every picked entity: the ones not edited come back as
    // they were, after the edited line.
    {"Mode6KeepsSecondPickedLine", kForm, {u"6"},
     WithPoints("hp2 30 5", "hp3 70 -5") + Crlf({"lc3", "z2", "10 10 20 20"}),
     HdPen({"0 0 30 0", "70 0 100 0", "lc3", "z2", "10 10 20 20"})},
    {"Mode7KeepsPickedCircleWithItsRgb", kForm, {u"7"},
     WithPoints("hp2 30 5", "hp3 70 -5") +
         Crlf({"lc10 255", "ci 50 50 5", "BL 1 2 blockname"}),
     HdPen({"30 0 70 0", "lc10 255", "ci 50 50 5"})},
    // Within 1e-10 of the start counts as before it: S itself is written,
    // not its projection 1e-11 away.
    {"Mode7StartWithinTolerance", kForm, {u"7"},
     WithPoints("hp2 0.00000000001 0", "hp3 40 0"), HdPen({"0 0 40 0"})},
    {"Mode7WholeLineKept", kForm, {u"7"}, WithPoints("hp2 -10 0", "hp3 110 0"),
     HdPen({"0 0 100 0"})},
    {"Mode7BeyondEnd", kForm, {u"7"}, WithPoints("hp2 120 0", "hp3 130 0"),
     HdPen({"120 0 100 0"})},
    {"Mode8StartNearerPoint1", kForm, {u"8"}, kHeader + Crlf({"hp1 10 3", "hp2 -20 0"}) + kLine,
     HdPen({"-20 0 100 0"})},
    {"Mode8MidpointMovesEnd", kForm, {u"8"}, kHeader + Crlf({"hp1 50 0", "hp2 80 0"}) + kLine,
     HdPen({"0 0 80 0"})},
};

class LineEditing : public RunTableTest {};

TEST_P(LineEditing, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, LineEditing, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
