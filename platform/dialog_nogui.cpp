// Builds without a dialog toolkit: there is no display to show it on.
#include "platform/Dialog.h"

namespace platform {

bool RunDialog(DialogView&, DialogHandlers&) { return false; }

void ShowMessage(const std::u16string&, const std::u16string&) {}

}  // namespace platform
