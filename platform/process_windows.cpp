// The running process on Windows: the executable's path from the module,
// the parameters from the wide command line (the C runtime's argv is in the
// ANSI code page and would lose characters).
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/Process.h"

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
  std::vector<std::u16string> out;
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args) return out;
  for (int i = 1; i < count; ++i) out.push_back(FromWide(args[i], wcslen(args[i])));
  LocalFree(args);
  return out;
}

}  // namespace platform
