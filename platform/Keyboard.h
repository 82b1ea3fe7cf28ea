// The asynchronous state of the Escape key, which interrupts a long
// re-emission.
#pragma once

namespace platform {

// True while Escape is held down. On Windows the desktop's key state,
// whichever window has the focus. The Linux build, which serves development
// and testing, has no keyboard source: there the key always reads as up
// (unless a probe says otherwise), so only the Windows program can be
// interrupted.
bool EscapeKeyDown();

// Replaces the key state source (a test); nullptr restores the platform's
// own.
using KeyProbe = bool (*)();
void SetEscapeKeyProbe(KeyProbe probe);

}  // namespace platform
