// A tool's start: the files beside its executable and the mode and angle
// the host gives it, for the paths and parameters a tool meets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "JwwGaibu/JwwTool.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace {

struct PathCase {
  std::u16string exe;
  std::u16string folder;
  std::u16string dat;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << platform::Utf16ToUtf8(c.exe); }

class FilesBesideTheTool : public testing::TestWithParam<PathCase> {};

TEST_P(FilesBesideTheTool, FollowTheExecutablesPath) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ToolFolder(c.exe), c.folder);
  EXPECT_EQ(TempFileBeside(c.exe), c.folder + u"JWC_TEMP.TXT");
  EXPECT_EQ(DatFileBeside(c.exe), c.dat);
}

const std::u16string kSep(1, platform::PathSeparator());

INSTANTIATE_TEST_SUITE_P(
    Paths, FilesBesideTheTool,
    testing::Values(
        PathCase{u"/opt/tools/cl", u"/opt/tools/", u"/opt/tools/cl.dat"},
        PathCase{u"/opt/tools/cl.exe", u"/opt/tools/", u"/opt/tools/cl.dat"},
        // Only the last extension goes; a dot in a folder is no extension.
        PathCase{u"/opt/tools/cl.v2.exe", u"/opt/tools/", u"/opt/tools/cl.v2.dat"},
        PathCase{u"/opt/tools.v2/cl", u"/opt/tools.v2/", u"/opt/tools.v2/cl.dat"},
        // A name that starts with its dot has no extension.
        PathCase{u"/opt/tools/.cl", u"/opt/tools/", u"/opt/tools/.cl.dat"},
        // No folder at all: the working folder.
        PathCase{u"cl.exe", u"", u"cl.dat"},
        // The platform's own separator counts as well as '/'.
        PathCase{u"C:" + kSep + u"tools" + kSep + u"cl.exe",
                 u"C:" + kSep + u"tools" + kSep, u"C:" + kSep + u"tools" + kSep + u"cl.dat"}));

struct ParameterCase {
  std::vector<std::u16string> params;
  int32_t mode;
  double angle;
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
  for (const std::u16string& p : c.params) *os << '[' << platform::Utf16ToUtf8(p) << ']';
}

class HostParameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(HostParameters, GiveTheModeAndTheAngle) {
  const ParameterCase& c = GetParam();
  EXPECT_EQ(ModeParameter(c.params), c.mode);
  EXPECT_EQ(AngleParameter(c.params), c.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, HostParameters,
    testing::Values(
        ParameterCase{{}, 0, 0},
        ParameterCase{{u"3"}, 3, 0},
        ParameterCase{{u"2", u"30"}, 2, 30},
        // The mode as a person types a whole number in decimal: spaces
        // around it and full-width digits are taken, hexadecimal is no
        // number; no range of its own.
        ParameterCase{{u" 3"}, 3, 0},
        ParameterCase{{u"3 "}, 3, 0},
        ParameterCase{{u"\uFF13"}, 3, 0},
        ParameterCase{{u"$A"}, 0, 0},
        ParameterCase{{u"0x4"}, 0, 0},
        ParameterCase{{u"x4"}, 0, 0},
        ParameterCase{{u"-1"}, -1, 0},
        // The angle with its degree sign.
        ParameterCase{{u"1", u"30\u00B0"}, 1, 30},
        // The angle as a person types it, whatever the mode held.
        ParameterCase{{u"abc", u"-15"}, 0, -15},
        ParameterCase{{u"2", u" 45 "}, 2, 45},
        ParameterCase{{u"2", u"\uFF13\uFF10\uFF0E\uFF15"}, 2, 30.5},
        ParameterCase{{u"2", u"30,5"}, 2, 0},
        ParameterCase{{u"2", u""}, 2, 0}));

}  // namespace
