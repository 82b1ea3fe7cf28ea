// The settings file read into the form and written back: defaults for what
// the file lacks, numbers that are no numbers, line breaks of any kind,
// encodings, and the exact bytes written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/scratch.h"
#include "tool/form/Unit1.h"

namespace {

struct Loaded {
  int left, top, col, ltp, wid;
  std::vector<std::u16string> presets;
};

struct OpenCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file
  Loaded expected;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SettingsFile : public ::testing::TestWithParam<OpenCase> {
 protected:
  SettingsFile() : form_(dir_.Path(u"m517"), {}) {
    form_.DatFile = dir_.Path(u"m517.dat");
  }
  ScratchDir dir_;
  TForm1 form_;
};

TEST_P(SettingsFile, Opens) {
  const OpenCase& c = GetParam();
  if (c.file) {
    ASSERT_TRUE(dir_.WriteFile(u"m517.dat", *c.file));
  }
  form_.ListBox1.Add(u"stale");
  form_.OpenDatFile();
  const Loaded& e = c.expected;
  EXPECT_EQ(form_.Form.Left, e.left);
  EXPECT_EQ(form_.Form.Top, e.top);
  EXPECT_EQ(form_.col, e.col);
  EXPECT_EQ(form_.ltp, e.ltp);
  EXPECT_EQ(form_.wid, e.wid);
  EXPECT_EQ(form_.ListBox1.Items, e.presets);
}

const OpenCase kOpenCases[] = {
    {"Missing", std::nullopt, {50, 50, 0, 0, -1, {}}},
    {"OnlyLeft", "120", {120, 50, 0, 0, -1, {}}},
    {"WordsReadAsZero", "1\r\n2\r\nabc\r\n4\r\n30\r\n", {1, 2, 0, 4, 30, {}}},
    {"CountLineIgnored", "1\r\n2\r\n3\r\n4\r\n5\r\n5\r\nC=3 L=5 W=25\r\nC=0 L=0 W=\r\n",
     {1, 2, 3, 4, 5, {u"C=3 L=5 W=25", u"C=0 L=0 W="}}},
    {"AnyLineBreakAndEmptyPresets", "10\n20\r3\r\n4\n5\n9\nC=1 L=2 W=3\n\nC=0 L=0 W=",
     {10, 20, 3, 4, 5, {u"C=1 L=2 W=3", u"", u"C=0 L=0 W="}}},
    {"AnsiWithoutMark", "1\r\n2\r\n3\r\n4\r\n5\r\n1\r\nC=1 L=1 W=\x82\xA0\r\n",
     {1, 2, 3, 4, 5, {u"C=1 L=1 W=あ"}}},
    {"Utf8WithMark", "\xEF\xBB\xBF-5\r\n-6\r\n3\r\n4\r\n5\r\n1\r\nC=1 L=1 W=\xE3\x81\x82\r\n",
     {-5, -6, 3, 4, 5, {u"C=1 L=1 W=あ"}}},
    // Positions outside the dialog's lists (0 ... 265 and 0 ... 50) are the
    // defaults; the last entries are kept.
    {"LastListEntriesKept", "1\r\n2\r\n265\r\n50\r\n5\r\n", {1, 2, 265, 50, 5, {}}},
    {"PositionsPastTheListsAreDefaults", "1\r\n2\r\n300\r\n99\r\n5\r\n",
     {1, 2, 0, 0, 5, {}}},
    {"NegativePositionsAreDefaults", "1\r\n2\r\n-1\r\n-7\r\n-1\r\n", {1, 2, 0, 0, -1, {}}},
};

INSTANTIATE_TEST_SUITE_P(Files, SettingsFile, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFileFolder, AFolderInItsPlaceLeavesDefaults) {
  ScratchDir dir;
  ASSERT_TRUE(dir.MakeDir(u"m517.dat"));
  TForm1 form(dir.Path(u"m517"), {});
  form.DatFile = dir.Path(u"m517.dat");
  form.OpenDatFile();
  EXPECT_EQ(form.Form.Left, 50);
  EXPECT_EQ(form.wid, -1);
}

TEST(SettingsFileSave, WritesUtf8WithMarkAndCrLf) {
  ScratchDir dir;
  TForm1 form(dir.Path(u"m517"), {});
  form.DatFile = dir.Path(u"m517.dat");
  ASSERT_TRUE(dir.WriteFile(u"m517.dat", "old content, longer than the new one\r\n"));
  form.Form.Left = -20;
  form.Form.Top = 300;
  form.col = 3;
  form.ltp = 19;
  form.wid = -1;
  form.ListBox1.Add(u"C=3 L=5 W=25");
  form.ListBox1.Add(u"C=0 L=0 W=あ");
  form.SaveDatFile();
  EXPECT_EQ(dir.ReadFile(u"m517.dat"),
            "\xEF\xBB\xBF-20\r\n300\r\n3\r\n19\r\n-1\r\n2\r\n"
            "C=3 L=5 W=25\r\nC=0 L=0 W=\xE3\x81\x82\r\n");
  EXPECT_EQ(dir.List(), std::vector<std::u16string>{u"m517.dat"}) << "temporary left";
}

// Most runs change no setting: the file is then left as it is, not
// rewritten (which would flush it to disk once more each run).
TEST(SettingsFileSave, LeavesAFileThatHoldsTheSameBytesAlone) {
  ScratchDir dir;
  TForm1 form(dir.Path(u"m517"), {});
  form.DatFile = dir.Path(u"m517.dat");
  form.OpenDatFile();
  form.SaveDatFile();
  const std::filesystem::path file(dir.Path(u"m517.dat"));
  const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(file, long_ago);
  const auto set = std::filesystem::last_write_time(file);  // as the file system keeps it
  form.SaveDatFile();
  EXPECT_EQ(std::filesystem::last_write_time(file), set);
  form.col = 4;
  form.SaveDatFile();
  EXPECT_NE(std::filesystem::last_write_time(file), set);
}

struct PathCase {
  std::u16string exe;
  std::u16string dat;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << platform::Utf16ToUtf8(c.exe);
}

class SettingsFileName : public ::testing::TestWithParam<PathCase> {};

// The settings file is the executable's path with its extension replaced;
// a dot in a folder name is no extension.
TEST_P(SettingsFileName, FollowsTheExecutable) {
  ScratchDir dir;
  ASSERT_TRUE(dir.MakeDir(u"tool.v2"));
  TForm1 form(dir.Path(GetParam().exe), {});
  form.FormShow();
  EXPECT_EQ(form.DatFile, dir.Path(GetParam().dat));
  EXPECT_EQ(form.AppPath, dir.Path(u"tool.v2/"));
  form.FormClose();
  EXPECT_TRUE(dir.Exists(GetParam().dat));
}

INSTANTIATE_TEST_SUITE_P(Names, SettingsFileName,
                         ::testing::Values(PathCase{u"tool.v2/m517", u"tool.v2/m517.dat"},
                                           PathCase{u"tool.v2/m517.exe", u"tool.v2/m517.dat"}));

}  // namespace
