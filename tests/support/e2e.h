// Runs m517 end to end: a copy of the built program lives in a scratch folder
// of its own; each run writes the exchange file (and the settings file)
// beside it, starts it from another working folder and reads back what it
// left. The same run can be made in process through TForm1, as the program
// entry drives it, to spare program starts. Portable: platform:: services
// and std::filesystem only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch.h"

// m517 or m517.exe in the folder of the running test executable.
std::u16string BuiltProgramPath();

struct ProgramRunResult {
  int exitCode = -1;
  std::optional<std::string> exchange;  // JWC_TEMP.TXT after the run
  std::optional<std::string> settings;  // m517.dat after the run
  std::vector<std::u16string> strayFiles;  // left in the working folder
};

class ProgramFolder {
 public:
  ProgramFolder();

  // False when the built program could not be copied.
  bool Ready() const { return ready_; }
  const std::u16string& CopyError() const { return error_; }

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
  std::u16string error_;
};
