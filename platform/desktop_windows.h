// Whether this process can show windows that someone sees: the test of the
// dialog and of the refusal message on Windows.
#pragma once

namespace platform::desktop {

// False in a window station that shows no windows (a service's, or the
// hidden one the tests start the program in) or without a monitor.
bool IsInteractive();

}  // namespace platform::desktop
