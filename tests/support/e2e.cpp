// The end-to-end harness: copies the program once per ProgramFolder and
// starts it through platform::RunProgram, or drives TForm1 in process.
#include "tests/support/e2e.h"

#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/Process.h"
#include "tests/support/run_program.h"
#include "tool/form/Unit1.h"

namespace fs = std::filesystem;

namespace {

constexpr std::u16string_view kExchangeName = u"JWC_TEMP.TXT";
constexpr std::u16string_view kSettingsName = u"m517.dat";
// Run starts the program here, one level below its own folder, so a file written relative to the
// working folder ends up apart from the exchange and settings files.
constexpr std::u16string_view kWorkFolder = u"elsewhere";

bool EndsWith(const std::u16string& s, std::u16string_view tail) {
  return s.size() >= tail.size() &&
         s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// name, with the extension of the running executable's platform.
std::u16string ProgramName(std::u16string_view name = u"m517") {
  // The running test tells the platform: platform_tests.exe gives m517.exe, platform_tests gives
  // m517.
  const bool windows = EndsWith(platform::ExecutablePath(), u".exe");
  return std::u16string(name) + (windows ? u".exe" : u"");
}

// An empty file gives an empty string, a file that cannot be read gives nullopt, so tests can tell
// the two apart.
std::optional<std::string> ReadIfPresent(const std::u16string& name) {
  std::string bytes;
  if (!platform::ReadWholeFile(name, bytes)) return std::nullopt;
  return bytes;
}

void Replace(const ScratchDir& dir, std::u16string_view name,
             const std::optional<std::string>& bytes) {
  // Removing comes first so that nullopt leaves no file from an earlier run. The result is ignored
  // because the file may not exist yet.
  platform::RemoveFile(dir.Path(name));
  if (bytes) dir.WriteFile(name, *bytes);
}

}  // namespace

std::u16string BuiltProgramPath(std::u16string_view name) {
  const std::u16string self = platform::ExecutablePath();
  // Without a separator, npos + 1 wraps to 0 and the bare program name is returned.
  const size_t sep = self.find_last_of(std::u16string{platform::PathSeparator(), u'/'});
  return self.substr(0, sep + 1) + ProgramName(name);
}

ProgramFolder::ProgramFolder() {
  program_ = dir_.Path(ProgramName());
  dir_.MakeDir(kWorkFolder);
  std::error_code ec;
  fs::copy_file(fs::path(BuiltProgramPath()), fs::path(program_), ec);
  if (!ec) {
    // Runs only after a successful copy, since this call would overwrite the copy's error in ec.
    // Failure of either step leaves ready_ false.
    fs::permissions(fs::path(program_), fs::perms::owner_exec,
                    fs::perm_options::add, ec);
  }
  ready_ = !ec;
}

void ProgramFolder::Prepare(const std::optional<std::string>& exchange,
                            const std::optional<std::string>& settings) {
  Replace(dir_, kExchangeName, exchange);
  Replace(dir_, kSettingsName, settings);
}

void ProgramFolder::Collect(ProgramRunResult& result) const {
  result.exchange = ReadIfPresent(dir_.Path(kExchangeName));
  result.settings = ReadIfPresent(dir_.Path(kSettingsName));
}

ProgramRunResult ProgramFolder::Run(const std::vector<std::u16string>& parameters,
                                    const std::optional<std::string>& exchange,
                                    const std::optional<std::string>& settings) {
  Prepare(exchange, settings);
  ProgramRunResult result;
  // Stays -1 when the program could not be started.
  result.exitCode =
      RunProgram(program_, parameters, dir_.Path(kWorkFolder));
  Collect(result);
  result.strayFiles = dir_.List(kWorkFolder);
  return result;
}

ProgramRunResult ProgramFolder::RunForm(const std::vector<std::u16string>& parameters,
                                        const std::optional<std::string>& exchange,
                                        const std::optional<std::string>& settings) {
  Prepare(exchange, settings);
  ProgramRunResult result;
  {
    // The inner block destroys the form before Collect reads the files, so refusal must be copied
    // out inside it.
    TForm1 form(program_, parameters);
    form.FormShow();
    // Skipped when FormShow has already asked to close.
    if (!form.Form.CloseRequested) form.CloseBoxClick();
    form.FormClose();
    result.refusal = form.Refusal;
  }
  // No process ends here, so 0 is fixed and a refused run shows only in refusal.
  result.exitCode = 0;
  Collect(result);
  return result;
}
