// Whole runs of m517 for the tests: a copy of the built program in a scratch
// folder, started from another working folder (or its form driven in
// process), with the exchange and settings files it leaves behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch.h"
#include "tool/form/Unit1.h"

// The built program name (m517, or m517.exe on Windows) in the folder of the
// running test executable.
std::u16string BuiltProgramPath(std::u16string_view name = u"m517");

struct ProgramRunResult {
  int exitCode = -1;
  std::optional<std::string> exchange;  // JWC_TEMP.TXT after the run
  std::optional<std::string> settings;  // m517.dat after the run
  std::vector<std::u16string> strayFiles;  // left in the working folder
  // Why the mode run was refused (kNone: accepted), for runs in process.
  TRefusal refusal = TRefusal::kNone;
};

class ProgramFolder {
 public:
  ProgramFolder();

  // False when the built program could not be copied.
  bool Ready() const { return ready_; }

  // Replaces the exchange and settings files (nullopt: none), runs the
  // program with the parameters and collects the result.
  ProgramRunResult Run(const std::vector<std::u16string>& parameters,
                       const std::optional<std::string>& exchange,
                       const std::optional<std::string>& settings);

  // The same run through TForm1 in this process: show, the close box when
  // the dialog opened, close. strayFiles stays empty.
  ProgramRunResult RunForm(const std::vector<std::u16string>& parameters,
                           const std::optional<std::string>& exchange,
                           const std::optional<std::string>& settings);

 private:
  void Prepare(const std::optional<std::string>& exchange,
               const std::optional<std::string>& settings);
  void Collect(ProgramRunResult& result) const;

  ScratchDir dir_;
  std::u16string program_;
  bool ready_ = false;
};
