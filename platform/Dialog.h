// The settings dialog as the toolkit back-ends see it: the control models to
// draw and the handlers to forward the user's actions to, and the short
// message a run shows when it refuses. No dialog logic lives in a back-end.
#pragma once

#include <string>

#include "platform/Controls.h"

namespace platform {

// Implemented by the form; every method runs on the dialog's thread.
class DialogHandlers {
 public:
  virtual ~DialogHandlers() = default;
  virtual void Button1Click() = 0;  // OK (Enter)
  virtual void Button2Click() = 0;  // Cancel (Escape)
  virtual void Button3Click() = 0;  // register preset
  virtual void Button4Click() = 0;  // delete preset
  virtual void ListBox1Click() = 0;
  // The window's close box: behaves as Cancel.
  virtual void CloseBoxClick() = 0;
};

// The models the back-end draws. A back-end writes user edits (selection,
// typed width text, window position) into them before calling a handler and
// redraws them afterwards.
struct DialogView {
  FormModel& Form;
  LabelModel& Label1;
  LabelModel& Label2;
  LabelModel& Label3;
  LabelModel& LabelM;
  ComboBoxModel& ComboBox1;
  ComboBoxModel& ComboBox2;
  ComboBoxModel& ComboBox3;
  ListBoxModel& ListBox1;
  ButtonModel& Button1;
  ButtonModel& Button2;
  ButtonModel& Button3;
  ButtonModel& Button4;
};

// Shows the dialog and runs its message loop until Form.CloseRequested is
// set by a handler. Returns false, without calling any handler, when no
// display is available.
bool RunDialog(DialogView& view, DialogHandlers& handlers);

// Shows `text` in a small window with `caption` and one OK button, in front
// of the window the user works in (the host's), and returns when it is
// closed. Where no display is available (no X display, a window station
// that shows no windows, a build without a toolkit) it shows nothing and
// returns at once: nothing waits where no one can see it.
void ShowMessage(const std::u16string& caption, const std::u16string& text);

}  // namespace platform
