// Whole runs of the built program as the host starts it, from another
// working folder: the main case of every mode, the settings file beside the
// program rewritten, a run without exchange file, and rejected runs left
// exactly as they were. Every number is computed with the portable
// functions, so each build must write the same digits, down to the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode1CircleAtZero", kProgram, {u"1", u"0"}, kHeader + Crlf({"ci 0 0 10"}),
     Pen({"10 100 10 -100"})},
    {"Mode1DialogSettingsAndPresetsRewritten", kProgram, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc3", "lt11", "lw25", "10 100 10 -100"},
     Crlf({"70", "80", "3", "10", "25", "5", "C=3 L=5 W=25", "C=0 L=0 W="}),
     std::string(kMark) +
         Crlf({"70", "80", "3", "10", "25", "2", "C=3 L=5 W=25", "C=0 L=0 W="})},
    {"Mode1WithLinesOnlyIsRejected", kProgram, {u"1", u"0"}, kHeader + kLine,
     kLeftAsWritten},
    {"Mode2WithoutAngleAndBz", kProgram, {u"2"}, kHeader + Crlf({"bz", "ci 0 0 10"}),
     [] {
       std::vector<std::string> lines =
           Pen({"100 -10 -100 -9.99999999999999", "100 10 -100 10"});
       lines.insert(lines.begin(), "bz");
       return lines;
     }()},
    {"Mode3CircleUtf8", kProgram, {u"3"},
     std::string(kMark) + kHeader + Crlf({"hp2 0 -13", "ci 0 0 5"}),
     Pen({"33.8461538461538 -94.2307692307692 -43.0769230769231 90.3846153846154",
          "43.0769230769231 90.3846153846154 -33.8461538461538 -94.2307692307692"})},
    {"Mode3EllipseFromBelow", kProgram, {u"3"},
     kHeader + Crlf({"hp2 0 -20", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"55.5656051396309 87.6023316638639 -36.2006884085938 -90.1023316638639",
          "-55.5656051396309 87.6023316638639 36.2006884085938 -90.1023316638639"})},
    {"Mode4TwoCircles", kProgram, {u"4"}, kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"}),
     CircleTangentsWithPen()},
    {"Mode5RemovesPicked", kProgram, {u"5"}, kHeader + kLine, {"hd", "lg0", "ly0"}},
    {"Mode5WithoutExchangeFile", kProgram, {u"5"}, "", kLeftAsWritten},
    {"Mode6CutWithOwnAttributes", kProgram, {u"6"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "lg3", "ly2", "lc5", "lt2",
                     "lw3", "z1"}) + kLine,
     {"hd", "lg3", "ly2", "lc5", "lt2", "lw3", "z1", "0 0 30 0", "z1", "70 0 100 0",
      "lg0", "ly0"}},
    {"Mode7PointsInReverseOrder", kProgram, {u"7"}, WithPoints("hp2 70 -5", "hp3 30 5"),
     HdPen({"30 0 70 0"})},
    {"Mode8EndNearerPoint1", kProgram, {u"8"}, kHeader + Crlf({"hp1 90 3", "hp2 130 7"}) + kLine,
     HdPen({"0 0 130 0"})},
    {"Mode9CircleFromBelow", kProgram, {u"9"}, kHeader + Crlf({"hp2 0 -13", "ci 0 0 5"}),
     Pen({"0 -13 -4.61538461538461 -1.92307692307692",
          "0 -13 4.61538461538461 -1.92307692307692"})},
    {"Mode10TwoCirclesAndBz", kProgram, {u"10"},
     kHeader + Crlf({"bz", "ci 0 0 10", "ci 30 0 5"}),
     [] {
       std::vector<std::string> lines = CircleSegmentsWithPen();
       lines.insert(lines.begin(), "bz");
       return lines;
     }()},
};

class EndToEnd : public RunTableTest {};

TEST_P(EndToEnd, RewritesTheExchangeFile) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Modes, EndToEnd, ::testing::ValuesIn(kCases), RunCaseName);

}  // namespace
