// RunProgram on Windows: CreateProcessW with a command line quoted so that
// the child reads back every parameter unchanged, on a desktop of a window
// station of its own, which shows no windows.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

// Appends one parameter so that CommandLineToArgvW and the C runtime read it
// back unchanged: quoted when empty or holding blanks or quotes; backslashes
// are doubled only before a quote or the closing quote.
void AppendQuoted(std::wstring& line, const std::u16string& arg) {
  if (!arg.empty() && arg.find_first_of(u" \t\n\v\"") == std::u16string::npos) {
    line.append(arg.begin(), arg.end());
    return;
  }
  line.push_back(L'"');
  size_t backslashes = 0;
  for (const char16_t c : arg) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    if (c == u'"') {
      line.append(backslashes * 2 + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    backslashes = 0;
    line.push_back(static_cast<wchar_t>(c));
  }
  line.append(backslashes * 2, L'\\');
  line.push_back(L'"');
}

// "station\desktop" of a window station without WSF_VISIBLE, made once:
// the program started there finds no interactive desktop.
const wchar_t* HiddenDesktop() {
  static const bool made = [] {
    HWINSTA station = CreateWindowStationW(L"m517-tests", 0, WINSTA_ALL_ACCESS, nullptr);
    if (station == nullptr) return false;
    HWINSTA own = GetProcessWindowStation();
    if (!SetProcessWindowStation(station)) return false;
    HDESK desktop = CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    SetProcessWindowStation(own);
    return desktop != nullptr;
  }();
  return made ? L"m517-tests\\Default" : nullptr;
}

}  // namespace

int RunProgram(const std::u16string& program,
               const std::vector<std::u16string>& parameters,
               const std::u16string& workdir) {
  if (program.empty()) return -1;
  // The program name is read up to the next quote, without escapes; a
  // Windows path holds no quote.
  std::wstring line = L"\"" + std::wstring(program.begin(), program.end()) + L"\"";
  for (const auto& p : parameters) {
    line.push_back(L' ');
    AppendQuoted(line, p);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const wchar_t* hidden = HiddenDesktop();
  std::wstring desktop = hidden != nullptr ? hidden : L"";
  if (!desktop.empty()) startup.lpDesktop = desktop.data();
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(Wide(program), line.data(), nullptr, nullptr, FALSE,
                      CREATE_NO_WINDOW, nullptr,
                      workdir.empty() ? nullptr : Wide(workdir), &startup,
                      &process)) {
    return -1;
  }
  CloseHandle(process.hThread);
  DWORD code = 0;
  const bool waited = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                      GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return waited ? static_cast<int>(code) : -1;
}
