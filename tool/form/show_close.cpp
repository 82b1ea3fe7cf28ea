// The form's show and close events: where a run starts (paths, settings,
// exchange file, parameters, mode run or dialog) and where it ends (output,
// settings file).
#include <string>

#include "platform/Files.h"
#include "tool/form/Unit1.h"
#include "util/MyFunc.h"

namespace {

// Position of the last folder separator in path, npos when there is none.
size_t LastSeparator(const std::u16string& path) {
  return path.find_last_of(std::u16string{platform::PathSeparator(), u'/'});
}

std::u16string FolderOf(const std::u16string& path) {
  const size_t sep = LastSeparator(path);
  return sep == std::u16string::npos ? std::u16string() : path.substr(0, sep + 1);
}

// path with the extension of its last component replaced by (or, without
// one, extended by) ".dat".
std::u16string WithDatExtension(const std::u16string& path) {
  const size_t sep = LastSeparator(path);
  const size_t nameStart = sep == std::u16string::npos ? 0 : sep + 1;
  const size_t dot = path.rfind(u'.');
  const bool hasExtension = dot != std::u16string::npos && dot > nameStart;
  return (hasExtension ? path.substr(0, dot) : path) + u".dat";
}

}  // namespace

void TForm1::FormShow() {
  AppPath = FolderOf(exePath_);
  DatFile = WithDatExtension(exePath_);
  OpenDatFile();
  LabelM.Caption.clear();
  OKflag = false;

  JG = std::make_unique<TJGdata>();
  exchangeUnread_ =
      !JG->OpenTempFile(TempFileName()) && !platform::NoSuchFile(TempFileName());
  JG->S_Init();

  ReadParameters();
  if (const ModeRow* mode = FindMode(pa)) {
    Form.Minimised = true;
    OKflag = RunModeIfEntryHolds(*mode);
    RequestClose();
    return;
  }
  FillDialog();
}

void TForm1::ReadParameters() {
  pa = 0;
  par = 0;
  if (!parameters_.empty()) {
    pa = StrToIntSafe(parameters_[0]);
    if (!FindMode(pa)) pa = 0;
  }
  if (parameters_.size() >= 2) par = TypedFloat(parameters_[1]);
}

void TForm1::FormClose() {
  if (closed_) return;
  closed_ = true;
  if (OKflag && JG && !exchangeUnread_) {
    JG->S_CurLGrpLay();
    JG->SaveTempFile(TempFileName());
  }
  JG.reset();
  SaveDatFile();
}
