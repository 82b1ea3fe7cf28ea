// Why a run refuses: every reason each mode can refuse for, returned by a
// run that leaves the exchange file exactly as it was; each message pinned
// once; and the guide's troubleshooting section giving every message the
// tool can show, so that what the user reads there is what the tool says.
#include "tool/form/refusals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/e2e.h"
#include "tests/support/run_table.h"

namespace {

struct Refused {
  const char* name;
  std::vector<std::u16string> parameters;
  std::string exchange;  // empty: there is no exchange file
  TRefusal reason;
};

const std::string kCircle = kHeader + Crlf({"ci 0 0 10"});
const std::string kCircleAndPoint2 = kHeader + Crlf({"hp2 0 -20", "ci 0 0 10"});
const std::string kTwoCircles = kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"});
const std::string kLinePoints = kHeader + Crlf({"hp1 90 3", "hp2 30 5", "hp3 70 -5"}) + kLine;

const Refused kRefused[] = {
    {"Mode1WithoutFile", {u"1", u"30"}, "", TRefusal::kExchangeFile},
    {"Mode1WithALine", {u"1", u"30"}, kHeader + kLine, TRefusal::kPicks},
    {"Mode2WithoutFile", {u"2", u"30"}, "", TRefusal::kExchangeFile},
    {"Mode2WithALine", {u"2", u"30"}, kHeader + kLine, TRefusal::kPicks},
    {"Mode3WithoutFile", {u"3"}, "", TRefusal::kExchangeFile},
    {"Mode3WithoutPoint2", {u"3"}, kCircle, TRefusal::kPoints},
    {"Mode3WithALine", {u"3"}, kHeader + Crlf({"hp2 0 -20"}) + kLine, TRefusal::kPicks},
    {"Mode4WithoutFile", {u"4"}, "", TRefusal::kExchangeFile},
    {"Mode4WithOneCircle", {u"4"}, kCircle, TRefusal::kPicks},
    {"Mode5WithoutFile", {u"5"}, "", TRefusal::kExchangeFile},
    {"Mode5WithACircle", {u"5"}, kCircle, TRefusal::kPicks},
    {"Mode6WithoutFile", {u"6"}, "", TRefusal::kExchangeFile},
    {"Mode6WithoutPoint3", {u"6"}, kHeader + Crlf({"hp2 30 5"}) + kLine, TRefusal::kPoints},
    {"Mode6WithACircle", {u"6"}, kHeader + Crlf({"hp2 30 5", "hp3 70 5", "ci 0 0 10"}),
     TRefusal::kPicks},
    {"Mode6WithABlock", {u"6"}, kLinePoints + Crlf({"BL 1 2 part"}),
     TRefusal::kPicksNotRestorable},
    {"Mode6ZeroLengthLine", {u"6"}, kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "5 5 5 5"}),
     TRefusal::kZeroLengthLine},
    // A diagonal line 3.4e-10 long cut between 1.2e-10 from either end:
    // neither point lies beyond an end, yet each piece would move each
    // coordinate by less than the drawing tolerance.
    {"Mode6PiecesOfNoLength", {u"6"},
     kHeader + Crlf({"hp2 8.485e-11 8.485e-11", "hp3 1.5515e-10 1.5515e-10",
                     "0 0 2.4e-10 2.4e-10"}),
     TRefusal::kNothingLeft},
    {"Mode7WithoutFile", {u"7"}, "", TRefusal::kExchangeFile},
    {"Mode7WithoutPoint2", {u"7"}, kHeader + Crlf({"hp3 70 -5"}) + kLine, TRefusal::kPoints},
    {"Mode7WithACircle", {u"7"}, kHeader + Crlf({"hp2 30 5", "hp3 70 5", "ci 0 0 10"}),
     TRefusal::kPicks},
    {"Mode7WithBitsZ4AndZ5", {u"7"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "z4", "z5", "0 0 100 0"}),
     TRefusal::kPicksNotRestorable},
    {"Mode7ZeroLengthLine", {u"7"}, kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "5 5 5 5"}),
     TRefusal::kZeroLengthLine},
    {"Mode7PointsOnOnePerpendicular", {u"7"}, WithPoints("hp2 50 5", "hp3 50 -5"),
     TRefusal::kNothingLeft},
    {"Mode8WithoutFile", {u"8"}, "", TRefusal::kExchangeFile},
    {"Mode8WithoutPoint1", {u"8"}, kHeader + Crlf({"hp2 130 7"}) + kLine, TRefusal::kPoints},
    {"Mode8WithACircle", {u"8"}, kHeader + Crlf({"hp1 90 3", "hp2 130 7", "ci 0 0 10"}),
     TRefusal::kPicks},
    {"Mode8WithABlock", {u"8"}, kLinePoints + Crlf({"BL 1 2 part"}),
     TRefusal::kPicksNotRestorable},
    {"Mode8ZeroLengthLine", {u"8"}, kHeader + Crlf({"hp1 5 5", "hp2 150 5", "5 5 5 5"}),
     TRefusal::kZeroLengthLine},
    {"Mode8EndOntoTheOther", {u"8"}, kHeader + Crlf({"hp1 0 5", "hp2 100 5"}) + kLine,
     TRefusal::kNothingLeft},
    {"Mode9WithoutFile", {u"9"}, "", TRefusal::kExchangeFile},
    {"Mode9WithoutPoint2", {u"9"}, kCircle, TRefusal::kPoints},
    {"Mode9WithALine", {u"9"}, kHeader + Crlf({"hp2 0 -20"}) + kLine, TRefusal::kPicks},
    {"Mode10WithoutFile", {u"10"}, "", TRefusal::kExchangeFile},
    {"Mode10WithOneArc", {u"10"}, kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}), TRefusal::kPicks},
};

class RefusedRuns : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedRuns, ReturnTheirReasonAndLeaveTheFile) {
  const Refused& c = GetParam();
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  const std::optional<std::string> exchange =
      c.exchange.empty() ? std::nullopt : std::optional<std::string>(c.exchange);
  const ProgramRunResult run = folder.RunForm(c.parameters, exchange, std::nullopt);
  EXPECT_EQ(run.refusal, c.reason);
  EXPECT_EQ(run.exchange, exchange);
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedRuns, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Every reason every mode of the mode table can refuse for has its row.
TEST(RefusedRuns, EveryReasonOfEveryModeHasARow) {
  std::set<std::pair<int32_t, TRefusal>> rows;
  for (const Refused& r : kRefused) rows.insert({StrToIntSafe(r.parameters[0]), r.reason});
  for (const TModeEntry& mode : TForm1::ModeList()) {
    for (const TRefusal reason : RefusalsOf(mode)) {
      EXPECT_TRUE(rows.contains({mode.number, reason}))
          << "mode " << mode.number << ", reason " << static_cast<int>(reason);
    }
  }
}

TModeEntry Mode(int32_t number) {
  for (const TModeEntry& m : TForm1::ModeList()) {
    if (m.number == number) return m;
  }
  return {};
}

// Each text once: the points a mode reads and the picks it asks for name
// themselves in its messages.
TEST(RefusalMessage, SaysWhatWasWrongAndWhatToDo) {
  const struct {
    TRefusal reason;
    int32_t mode;
    std::u16string text;
  } cases[] = {
      {TRefusal::kExchangeFile, 1,
       u"交換ファイル JWC_TEMP.TXT が、このプログラムと同じフォルダーにないか、読めません。"
       u"ホストCADプログラムの外部ツールとして実行してください。"},
      {TRefusal::kPoints, 3, u"必要な指示点がありません。指示点２を指示してから実行してください。"},
      {TRefusal::kPoints, 6,
       u"必要な指示点がありません。指示点２と指示点３を指示してから実行してください。"},
      {TRefusal::kPoints, 8,
       u"必要な指示点がありません。指示点１と指示点２を指示してから実行してください。"},
      {TRefusal::kPicks, 1,
       u"円・円弧・楕円が選ばれていません。円・円弧・楕円を１つ選んでから実行してください。"},
      {TRefusal::kPicks, 4,
       u"円・円弧・楕円が２つ選ばれていません。円・円弧・楕円を２つ選んでから実行してください。"},
      {TRefusal::kPicks, 5, u"線が選ばれていません。線を含めて選んでから実行してください。"},
      {TRefusal::kPicks, 7, u"編集する線が選ばれていません。線を１本選んでから実行してください。"},
      {TRefusal::kPicksNotRestorable, 6,
       u"一緒に選んだ図形に、元どおりに書き戻せないものがあります。"
       u"編集する線だけを選んでから実行してください。"},
      {TRefusal::kZeroLengthLine, 8,
       u"選んだ線の長さが 0 です。長さのある線を選んでから実行してください。"},
      {TRefusal::kNothingLeft, 7,
       u"この指示点では線が残りません。指示点を指示し直してから実行してください。"},
      {TRefusal::kNone, 4, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Utf16ToUtf8(RefusalMessage(c.reason, Mode(c.mode))),
              platform::Utf16ToUtf8(c.text))
        << "mode " << c.mode << ", reason " << static_cast<int>(c.reason);
  }
}

#if !defined(_WIN32)  // the guide is checked once, by the Linux build

// The guide's text with its line breaks and indentation taken out, as the
// messages stand in it wrapped.
std::string GuideRunTogether() {
  std::ifstream in(M517_SOURCE_DIR "/doc/m517-guide-ja.txt", std::ios::binary);
  std::stringstream raw;
  raw << in.rdbuf();
  std::string text;
  bool lineStart = true;
  for (const char c : raw.str()) {
    if (c == '\r' || c == '\n') {
      lineStart = true;
      continue;
    }
    if (lineStart && c == ' ') continue;
    lineStart = false;
    text += c;
  }
  return text;
}

TEST(RefusalMessage, TheGuideGivesEveryMessageTheToolShows) {
  const std::string guide = GuideRunTogether();
  ASSERT_FALSE(guide.empty());
  for (const TModeEntry& mode : TForm1::ModeList()) {
    for (const TRefusal reason : RefusalsOf(mode)) {
      const std::string text = platform::Utf16ToUtf8(RefusalMessage(reason, mode));
      EXPECT_NE(guide.find("「" + text + "」"), std::string::npos)
          << "mode " << mode.number << ": " << text;
    }
  }
}

#endif

}  // namespace
