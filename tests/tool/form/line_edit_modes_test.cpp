// Modes 6 to 8 through the form: cutting out, keeping and moving to the
// indicated points, from before the start to beyond the end, vertical lines,
// the line's own attributes and RGB colour, the ends it keeps written as
// read to the last digit, the other picked entities written back in the
// host's order as the host handed them over (polyline groups, attribute
// bits where they were read), and the picks that make the run refuse,
// leaving the file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

// The host's file as UTF-16 with its mark (little-endian).
std::string Utf16Le(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

const std::string kCut = WithPoints("hp2 30 5", "hp3 70 -5");
// The text settings a first text is written with when the file gave none:
// text type 1, "cc" 0 and the default font.
const char kDefaultFontLine[] = "cn\"$<\xEF\xBC\xAD\xEF\xBC\xB3 "
                                "\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>";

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
     WithPoints("hp2 30 5", "hp3 70 -5") + Crlf({"lc10 255", "ci 50 50 5"}),
     HdPen({"30 0 70 0", "lc10 255", "ci 50 50 5"})},
    // Polyline groups come back as groups, where the host had them.
    {"Mode6KeepsPolylineGroup", kForm, {u"6"},
     kCut + Crlf({"pl", "10 10 20 10", "z3", "20 10 20 20", "20 20 10 20", "#", "ci 5 5 1"}),
     HdPen({"0 0 30 0", "70 0 100 0", "pl", "10 10 20 10", "z3", "20 10 20 20", "20 20 10 20",
            "#", "ci 5 5 1"})},
    // The host appends what it reads in order, and what comes later covers
    // what came before: the picks come back in the host's order, the pieces
    // in the edited line's place.
    {"Mode7GivesThePicksBackInTheHostsOrder", kForm, {u"7"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "lc3", "sl 0 -5 100 -5 50 5", "lc1", "0 0 100 0",
                     "pl", "10 10 20 10", "20 10 20 20", "#", "pt 1 2"}),
     {"hd", "lg0", "ly0", "lc3", "sl 0 -5 100 -5 50 5", "lc1", "lt1", "lw1", "30 0 70 0", "pl",
      "10 10 20 10", "20 10 20 20", "#", "pn1", "pt 1 2"}},
    // The ends the edit keeps go back as read, to the last digit; the
    // points it computes are written with 15 digits.
    {"Mode6KeepsTheEndsToTheLastDigit", kForm, {u"6"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5",
                     "0.30000000000000004 0 100.00000000000001 1.0000000000000002E-16"}),
     HdPen({"0.30000000000000004 0 30 0", "70 0 100.00000000000001 1.0000000000000002E-16"})},
    {"Mode7KeepsTheWholeLineToTheLastDigit", kForm, {u"7"},
     kHeader + Crlf({"hp2 -10 0", "hp3 110 0", "0.1 0.30000000000000004 99.999999999999986 0.1"}),
     HdPen({"0.1 0.30000000000000004 99.99999999999999 0.1"})},
    {"Mode8KeepsTheStartToTheLastDigit", kForm, {u"8"},
     kHeader + Crlf({"hp1 90 3", "hp2 130 7", "0.30000000000000004 0 100 0"}),
     HdPen({"0.30000000000000004 0 130 0"})},
    {"Mode8KeepsTheEndToTheLastDigit", kForm, {u"8"},
     kHeader + Crlf({"hp1 10 3", "hp2 -20 0", "0 0 100.00000000000001 0"}),
     HdPen({"-20 0 100.00000000000001 0"})},
    // The edited line's group keeps its other members as one group; the
    // pieces stand alone.
    {"Mode7EditedLineInsideGroup", kForm, {u"7"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "pl", "0 0 100 0", "100 0 100 50", "z1",
                     "100 50 0 50", "#"}),
     HdPen({"30 0 70 0", "pl", "100 0 100 50", "z1", "100 50 0 50", "#"})},
    // Bits read before "msg" belong to the dimension line, bits read before
    // "cs" to the dimension itself.
    {"Mode6DimensionBitsStayApart", kForm, {u"6"},
     kCut + Crlf({"z1", "msg", "0 0 10 0", "z2", "cs 5 1 1 0 \"10"}),
     HdPen({"0 0 30 0", "70 0 100 0", "cn1", "cc0", kDefaultFontLine, "msg", "z1", "0 0 10 0",
            "z2", "cs 5 1 1 0 \"10"})},
    // Bits apply to one entity: each piece gets the edited line's again.
    {"Mode6BothPiecesKeepTheBits", kForm, {u"6"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "z1", "z5", "0 0 100 0"}),
     HdPen({"z1", "z5", "0 0 30 0", "z1", "z5", "70 0 100 0"})},
    // No piece, no bits: they would attach to the circle.
    {"Mode6NoPieceWritesNoBits", kForm, {u"6"},
     kHeader + Crlf({"hp2 -10 0", "hp3 110 0", "z2", "0 0 100 0", "ci 5 5 1"}),
     HdPen({"ci 5 5 1"})},
    // An edit that would leave nothing of the line refuses: it used to write
    // "hd" and no piece, deleting the line, and report success.
    {"Mode7BetweenPointsOnOnePerpendicularRefuses", kForm, {u"7"},
     kHeader + Crlf({"hp2 50 5", "hp3 50 -5", "z2", "0 0 100 0", "ci 5 5 1"}),
     kLeftAsWritten},
    {"Mode8MovingTheStartOntoTheEndRefuses", kForm, {u"8"},
     kHeader + Crlf({"hp1 0 5", "hp2 100 5", "0 0 100 0"}), kLeftAsWritten},
    {"Mode8MovingTheEndOntoTheStartRefuses", kForm, {u"8"},
     kHeader + Crlf({"hp1 90 5", "hp2 1e-11 5", "0 0 100 0"}), kLeftAsWritten},
    // A line of no length has no direction: modes 6 and 8 drew a new line
    // along +x from it.
    {"Mode6ZeroLengthLineRefuses", kForm, {u"6"},
     kHeader + Crlf({"hp2 10 0", "hp3 150 0", "5 5 5 5"}), kLeftAsWritten},
    {"Mode7ZeroLengthLineRefuses", kForm, {u"7"},
     kHeader + Crlf({"hp2 10 0", "hp3 150 0", "5 5 5 5"}), kLeftAsWritten},
    {"Mode8ZeroLengthLineRefuses", kForm, {u"8"},
     kHeader + Crlf({"hp1 5 5", "hp2 150 5", "5 5 5 5"}), kLeftAsWritten},
    {"Mode8LineShorterThanTheToleranceRefuses", kForm, {u"8"},
     kHeader + Crlf({"hp1 5 5", "hp2 150 5", "5 5 5.00000000005 5"}), kLeftAsWritten},
    // Mode 6 with both points beyond the ends removes the line, as asked.
    {"Mode6BothBeyondTheEndsStillRemovesTheLine", kForm, {u"6"},
     kHeader + Crlf({"hp2 -10 0", "hp3 110 0", "z2", "0 0 100 0", "ci 5 5 1"}),
     HdPen({"ci 5 5 1"})},
    {"Mode8KeepsMarkPointAndSolids", kForm, {u"8"},
     kHeader + Crlf({"hp1 90 3", "hp2 130 7", "0 0 100 0", "pn3", "pt 1 2 1.5 30 11", "pt 3 4",
                     "lc10 65280", "sl 0 0 1 0 1 1 0 1", "sc 1 2 3 0.5 30 10 90 5"}),
     HdPen({"0 0 130 0", "pn3", "pt 1 2 1.5 30 11", "pt 3 4", "lc10 65280",
            "sl 0 0 1 0 1 1 0 1", "sc 1 2 3 0.5 30 10 90 5"})},
    // UTF-8 is written back as UTF-8: any text travels.
    {"Mode6Utf8TextOutsideCodePage", kForm, {u"6"},
     std::string(kMark) + kCut + Crlf({"ch 1 1 1 0 \"caf\xC3\xA9"}),
     HdPen({"0 0 30 0", "70 0 100 0", "cn1", "cc0", kDefaultFontLine,
            "ch 1 1 1 0 \"caf\xC3\xA9"})},
    // UTF-16 is written back in the ANSI code page: a text it carries is
    // written ...
    {"Mode6Utf16TextInCodePage", kForm, {u"6"},
     Utf16Le(u"hzs 60 40\r\nhk 0\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\nlw1\r\nhp2 30 5\r\n"
             u"hp3 70 -5\r\n0 0 100 0\r\nch 1 1 1 0 \"\u5BF8\u6CD5\r\n"),
     HdPen({"0 0 30 0", "70 0 100 0", "cn1", "cc0", kDefaultFontLine,
            "ch 1 1 1 0 \"\xE5\xAF\xB8\xE6\xB3\x95"})},
    // ... one it cannot carry refuses the run.
    {"Mode6Utf16TextOutsideCodePageRefused", kForm, {u"6"},
     Utf16Le(u"hzs 60 40\r\nhp2 30 5\r\nhp3 70 -5\r\n0 0 100 0\r\nch 1 1 1 0 \"caf\u00E9\r\n"),
     kLeftAsWritten},
    // A block reference cannot be written back: the run is refused.
    {"Mode7BlockReferenceRefused", kForm, {u"7"}, kCut + Crlf({"BL 5 5 BLK"}), kLeftAsWritten},
    // Picks the output would drop or change refuse the run too.
    {"Mode6ZeroRadiusCircleRefused", kForm, {u"6"}, kCut + Crlf({"ci 5 5 0"}), kLeftAsWritten},
    {"Mode6FlatArcRefused", kForm, {u"6"}, kCut + Crlf({"ci 5 5 1 0 90 0 0"}), kLeftAsWritten},
    {"Mode6BlankTextRefused", kForm, {u"6"}, kCut + Crlf({"ch 1 1 1 0 \"  "}), kLeftAsWritten},
    {"Mode6TextWithoutDirectionRefused", kForm, {u"6"}, kCut + Crlf({"ch 1 1 0 0 \"a"}),
     kLeftAsWritten},
    {"Mode6CloseSolidCornersRefused", kForm, {u"6"},
     kCut + Crlf({"sl 0 0 0.00000000005 0 5 5"}), kLeftAsWritten},
    {"Mode6DegenerateRingRefused", kForm, {u"6"}, kCut + Crlf({"so 0 0 2 1 0 0 360 2"}),
     kLeftAsWritten},
    {"Mode6ZeroLengthDimensionRefused", kForm, {u"6"},
     kCut + Crlf({"msg", "1 1 1 1", "cs 5 1 1 0 \"0"}), kLeftAsWritten},
    {"Mode6BlankDimensionTextRefused", kForm, {u"6"},
     kCut + Crlf({"msg", "0 0 10 0", "cs 5 1 1 0 \""}), kLeftAsWritten},
    {"Mode6UnknownMarkCodeRefused", kForm, {u"6"}, kCut + Crlf({"pt 1 2 1 0 12"}),
     kLeftAsWritten},
    {"Mode6ZeroMarkSizeRefused", kForm, {u"6"}, kCut + Crlf({"pt 1 2 0 0 3"}), kLeftAsWritten},
    {"Mode6WidthOutOfRangeRefused", kForm, {u"6"}, kCut + Crlf({"lw-3", "ci 5 5 1"}),
     kLeftAsWritten},
    {"Mode6RgbOutOfRangeRefused", kForm, {u"6"}, kCut + Crlf({"lc10 16777216", "ci 5 5 1"}),
     kLeftAsWritten},
    {"Mode6TextTypeOutOfRangeRefused", kForm, {u"6"}, kCut + Crlf({"cn11", "ch 1 1 1 0 \"a"}),
     kLeftAsWritten},
    {"Mode6CurrentFontMarkRefused", kForm, {u"6"}, kCut + Crlf({"cn\"$Arial", "cn\"$<>", "ch 1 1 1 0 \"a"}),
     kLeftAsWritten},
    // "z5" alone stands for bits 8 and 16 in the output: a pick with both
    // would lose "z4".
    {"Mode6BitsFourAndFiveRefused", kForm, {u"6"}, kCut + Crlf({"z4", "z5", "ci 5 5 1"}),
     kLeftAsWritten},
    // So would the pieces of an edited line with both.
    {"Mode7EditedLineWithBitsFourAndFiveRefused", kForm, {u"7"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "z4", "z5", "0 0 100 0"}), kLeftAsWritten},
    // Mode 5 removes whatever was picked, blocks included.
    {"Mode5RemovesBlockToo", kForm, {u"5"}, kCut + Crlf({"BL 5 5 BLK"}), {"hd", "lg0", "ly0"}},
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
