// Builds without a dialog toolkit: there is no display to show it on.
#include "platform/Dialog.h"

namespace platform {

bool RunDialog(DialogView&, DialogHandlers&) { return false; }

}  // namespace platform
