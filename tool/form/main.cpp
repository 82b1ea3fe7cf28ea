// Program entry of m517: shows the form, which runs a mode and ends, or runs
// the settings dialog until it is closed; then closes the form. Without a
// display the dialog counts as closed by its close box. A refused mode run
// says why in a message and ends when it is closed; without a display it
// ends at once. Exit code 0.
#include "JwwGaibu/JwwTool.h"
#include "platform/Dialog.h"
#include "tool/form/Unit1.h"

int main(int argc, char** argv) {
  TForm1 form(ToolExePath(), ToolParameters(argc, argv));
  form.FormShow();
  if (!form.Form.CloseRequested) {
    platform::DialogView view = form.View();
    if (!platform::RunDialog(view, form)) form.CloseBoxClick();
  }
  form.FormClose();
  // After the close: the host's file is as it was before the user reads why.
  if (form.Refusal != TRefusal::kNone) {
    platform::ShowMessage(form.Form.Caption, form.RefusalText());
  }
  return 0;
}
