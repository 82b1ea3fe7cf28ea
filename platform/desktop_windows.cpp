// The interactive-desktop test of the Windows back-ends.
#include "platform/desktop_windows.h"

#include <windows.h>

namespace platform::desktop {

bool IsInteractive() {
  HWINSTA station = GetProcessWindowStation();
  USEROBJECTFLAGS flags{};
  if (station == nullptr ||
      !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)) {
    return false;
  }
  return (flags.dwFlags & WSF_VISIBLE) != 0 && GetSystemMetrics(SM_CMONITORS) > 0;
}

}  // namespace platform::desktop
