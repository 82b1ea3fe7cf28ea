// A tool's start: its files beside the executable and the parameters the
// host gives it.
#include <string>
#include <vector>

#include "JwwGaibu/JwwTool.h"
#include "JwwGaibu/MyFunc.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

// Position of the last folder separator in path, npos when there is none.
size_t LastSeparator(const std::u16string& path) {
  return path.find_last_of(std::u16string{platform::PathSeparator(), u'/'});
}

}  // namespace

std::u16string ToolExePath() { return platform::ExecutablePath(); }

std::vector<std::u16string> ToolParameters(int argc, char** argv) {
  return platform::CommandLineParameters(argc, argv);
}

std::u16string ToolFolder(const std::u16string& exePath) {
  const size_t sep = LastSeparator(exePath);
  return sep == std::u16string::npos ? std::u16string() : exePath.substr(0, sep + 1);
}

std::u16string TempFileBeside(const std::u16string& exePath) {
  return ToolFolder(exePath) + kTempFileName;
}

std::u16string DatFileBeside(const std::u16string& exePath) {
  const size_t sep = LastSeparator(exePath);
  const size_t nameStart = sep == std::u16string::npos ? 0 : sep + 1;
  const size_t dot = exePath.rfind(u'.');
  const bool hasExtension = dot != std::u16string::npos && dot > nameStart;
  return (hasExtension ? exePath.substr(0, dot) : exePath) + u".dat";
}

int32_t ModeParameter(const std::vector<std::u16string>& params) {
  return params.empty() ? 0 : TypedDecimalInt(params[0]);
}

double AngleParameter(const std::vector<std::u16string>& params) {
  return params.size() >= 2 ? TypedAngle(params[1]) : 0;
}
