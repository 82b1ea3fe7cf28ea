// Runs every case written by m517_cases through the tool's form in this
// process, as the program itself would run it: the exchange and settings
// files are copied into a folder of their own, the form is shown with the
// case's parameters (a dialog run ends by its close box) and closed. The
// files it leaves are what the cross-build comparison compares; one process
// serves all cases, so the Windows build pays Wine's start-up once.
//
// Usage: m517_batch CASES_DIR OUT_DIR   (OUT_DIR/<id>/ gets each case's files)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "tool/form/Unit1.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

std::u16string Join(const std::u16string& dir, const std::string& name) {
  return dir + platform::PathSeparator() + platform::Utf8ToUtf16(name);
}

// Copies from into to when from exists; false when a copy failed.
bool CopyIfPresent(const std::u16string& from, const std::u16string& to) {
  std::string bytes;
  if (!platform::ReadWholeFile(from, bytes)) return true;
  return platform::WriteFileReplacing(to, bytes);
}

bool RunCase(const std::u16string& cases, const std::u16string& out,
             const std::vector<std::string>& fields) {
  const std::string& id = fields[0];
  const std::u16string folder = Join(out, id);
  std::error_code ec;
  fs::create_directories(fs::path(folder), ec);
  if (ec) return false;
  if (!CopyIfPresent(Join(cases, id + ".jwc"), Join(folder, "JWC_TEMP.TXT")) ||
      !CopyIfPresent(Join(cases, id + ".dat"), Join(folder, "m517.dat"))) {
    return false;
  }
  std::vector<std::u16string> parameters;
  for (size_t i = 2; i < fields.size(); ++i) {
    parameters.push_back(platform::Utf8ToUtf16(fields[i]));
  }
  TForm1 form(Join(folder, "m517.exe"), parameters);
  form.FormShow();
  if (!form.Form.CloseRequested) form.CloseBoxClick();
  form.FormClose();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = platform::CommandLineParameters(argc, argv);
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: m517_batch CASES_DIR OUT_DIR\n");
    return 2;
  }
  std::string index;
  if (!platform::ReadWholeFile(Join(args[0], "cases.tsv"), index)) {
    std::fprintf(stderr, "m517_batch: no cases.tsv in the cases folder\n");
    return 1;
  }
  int count = 0;
  size_t start = 0;
  while (start < index.size()) {
    size_t end = index.find('\n', start);
    if (end == std::string::npos) end = index.size();
    const std::vector<std::string> fields = SplitTabs(index.substr(start, end - start));
    start = end + 1;
    if (fields[0].empty()) continue;
    if (!RunCase(args[0], args[1], fields)) {
      std::fprintf(stderr, "m517_batch: cannot prepare case %s\n", fields[0].c_str());
      return 1;
    }
    ++count;
  }
  std::printf("m517_batch: %d cases\n", count);
  return 0;
}
