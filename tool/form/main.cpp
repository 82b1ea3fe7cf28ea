// Program entry of m517: shows the form, which runs a mode and ends, or runs
// the settings dialog until it is closed; then closes the form. Without a
// display the dialog counts as closed by its close box. Exit code 0.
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
  return 0;
}
