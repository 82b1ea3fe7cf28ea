// The form's show and close events: where a run starts (paths, settings,
// exchange file, parameters, mode run or dialog) and where it ends (output,
// settings file).
#include <string>

#include "JwwGaibu/JwwTool.h"
#include "platform/Files.h"
#include "tool/form/Unit1.h"

void TForm1::FormShow() {
  AppPath = ToolFolder(exePath_);
  DatFile = DatFileBeside(exePath_);
  OpenDatFile();
  LabelM.Caption.clear();
  OKflag = false;
  Refusal = TRefusal::kNone;

  JG = std::make_unique<TJGdata>();
  // Without the host's file, or with one that cannot be read, a mode run has
  // nothing to work on and could write no answer.
  const bool exchangeRead = JG->OpenTempFile(TempFileName());
  exchangeUnread_ = !exchangeRead && !platform::NoSuchFile(TempFileName());
  JG->S_Init();

  ReadParameters();
  if (const ModeRow* mode = FindMode(pa)) {
    Form.Minimised = true;
    Refusal = exchangeRead ? RunModeIfEntryHolds(*mode) : TRefusal::kExchangeFile;
    OKflag = Refusal == TRefusal::kNone;
    RequestClose();
    return;
  }
  FillDialog();
}

void TForm1::ReadParameters() {
  pa = ModeParameter(parameters_);
  if (!FindMode(pa)) pa = 0;
  par = AngleParameter(parameters_);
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
