// FLTK dialog back-end (placeholder until it lands): no dialog is shown.
#include "platform/Dialog.h"

namespace platform {

bool RunDialog(DialogView&, DialogHandlers&) { return false; }

}  // namespace platform
