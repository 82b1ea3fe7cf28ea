// The desktop's asynchronous key state: the high bit is set while the key is
// down, whichever window has the focus.
#include <windows.h>

namespace platform {

bool SystemEscapeKeyDown() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

}  // namespace platform
