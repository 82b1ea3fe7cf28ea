// The Linux build reads no keyboard: a mode run opens no window, and the
// tool's users run the Windows program. Escape is always up.
namespace platform {

bool SystemEscapeKeyDown() { return false; }

}  // namespace platform
