// The running process: the executable's path, and the command-line
// parameters as a child program receives them from the test support's
// RunProgram (quotes, backslashes, blanks, empty ones, Japanese), with its
// working folder and exit code.
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "tests/support/e2e.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch.h"

namespace {

constexpr int kChildExitCode = 7;

std::u16string Child() { return BuiltProgramPath(u"m517_parameters_child"); }

std::string Listed(const std::vector<std::u16string>& parameters) {
  std::string out;
  for (const auto& p : parameters) out += "[" + platform::Utf16ToUtf8(p) + "]\n";
  return out;
}

TEST(Process, ExecutablePathIsThisTestProgram) {
  const std::u16string path = platform::ExecutablePath();
  SCOPED_TRACE(platform::Utf16ToUtf8(path));
  const std::string name = std::filesystem::path(path).filename().string();
  EXPECT_TRUE(name == "platform_tests" || name == "platform_tests.exe");
  EXPECT_TRUE(std::filesystem::path(path).is_absolute());
  EXPECT_TRUE(platform::IsRegularFile(path));
}

TEST(Process, ParametersArriveUnchangedInTheGivenFolder) {
  const std::vector<std::u16string> parameters = {
      u"3",
      u"45.5",
      u"two words",
      u"",
      u"quote\"inside",
      u"\"",
      u"trailing backslash\\",
      u"back\\\\slashes\\\"and quote",
      u"\\\\server\\share\\",
      u"tab\there",
      u"線色ｱ",
      u"é \U0001F600",
  };
  ScratchDir scratch;
  ASSERT_TRUE(scratch.MakeDir(u"作業 folder"));
  EXPECT_EQ(RunProgram(Child(), parameters, scratch.Path(u"作業 folder")), kChildExitCode);
  EXPECT_EQ(scratch.ReadFile(u"作業 folder/parameters.txt"), Listed(parameters));
  EXPECT_EQ(RunProgram(Child(), {}, scratch.Dir()), kChildExitCode);
  EXPECT_EQ(scratch.ReadFile(u"parameters.txt"), "");
}

TEST(Process, RunProgramReturnsMinusOneWhenNothingStarts) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.WriteFile(u"not_a_program.txt", "text"));
  EXPECT_EQ(RunProgram(scratch.Path(u"missing_program"), {}, scratch.Dir()), -1);
  EXPECT_EQ(RunProgram(scratch.Path(u"not_a_program.txt"), {}, scratch.Dir()), -1);
  EXPECT_EQ(RunProgram(u"", {}, scratch.Dir()), -1);
  // The program exists but its working folder does not.
  EXPECT_EQ(RunProgram(Child(), {}, scratch.Path(u"missing")), -1);
}

}  // namespace
