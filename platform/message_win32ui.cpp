// The refusal message on Windows: the system's message box, owned by the
// window in front (the host's, which started the tool), so that it opens
// over it and keeps it waiting until the user has read it. The program's
// manifest makes it DPI-aware, so the box is drawn sharp at any scale.
#include <windows.h>

#include <string>

#include "platform/Dialog.h"
#include "platform/desktop_windows.h"

namespace platform {

void ShowMessage(const std::u16string& caption, const std::u16string& text) {
  if (!desktop::IsInteractive()) return;
  MessageBoxW(GetForegroundWindow(), reinterpret_cast<const wchar_t*>(text.c_str()),
              reinterpret_cast<const wchar_t*>(caption.c_str()),
              MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace platform
