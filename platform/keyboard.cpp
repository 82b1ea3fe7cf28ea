// Escape key state: the platform's own source unless a probe replaces it.
#include "platform/Keyboard.h"

namespace platform {

bool SystemEscapeKeyDown();  // keyboard_posix.cpp / keyboard_windows.cpp

namespace {
KeyProbe g_probe = nullptr;
}

void SetEscapeKeyProbe(KeyProbe probe) { g_probe = probe; }

bool EscapeKeyDown() { return g_probe ? g_probe() : SystemEscapeKeyDown(); }

}  // namespace platform
