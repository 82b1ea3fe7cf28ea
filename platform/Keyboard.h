// The asynchronous state of the Escape key.
#pragma once

namespace platform {

// True while Escape is held down. On Windows the desktop's key state; on
// Linux only while a dialog back-end has a display open and reports it.
bool EscapeKeyDown();

// Replaces the key state source (a dialog back-end, or a test); nullptr
// restores the platform's own.
using KeyProbe = bool (*)();
void SetEscapeKeyProbe(KeyProbe probe);

}  // namespace platform
