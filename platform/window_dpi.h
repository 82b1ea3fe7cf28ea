// Dots per inch of a window and the frame around a client area at a given
// DPI, for the Win32 dialog. The per-monitor functions of Windows 10 are
// looked up when the program starts using them; where they are missing
// (Windows 7 to 8.1) the system's DPI and frame stand in.
#pragma once

#include <windows.h>

namespace platform::window_dpi {

// The DPI of the monitor that shows hwnd, as the window sees it.
int OfWindow(HWND hwnd);

// The size of a window with the given styles whose client area is width x
// height at dpi.
SIZE FrameFor(int width, int height, DWORD style, DWORD exStyle, int dpi);

}  // namespace platform::window_dpi
