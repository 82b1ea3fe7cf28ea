// The running process on Windows: the executable's path from the module,
// the parameters from the wide command line (the C runtime's argv is in the
// ANSI code page and would lose characters), taken apart here.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/command_line.h"

namespace platform {
namespace {

std::u16string FromWide(const wchar_t* s, size_t n) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), n);
}

}  // namespace

std::u16string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(),
                                       static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    // A full buffer means the path was cut short.
    if (n < buffer.size()) return FromWide(buffer.data(), n);
    if (buffer.size() >= 32768 * 2) return {};
    buffer.resize(buffer.size() * 2);
  }
}

std::vector<std::u16string> CommandLineParameters(int, char**) {
  const auto* line = reinterpret_cast<const char16_t*>(GetCommandLineW());
  std::vector<std::u16string> args = SplitCommandLine(line);
  args.erase(args.begin());  // the program's name
  return args;
}

}  // namespace platform
