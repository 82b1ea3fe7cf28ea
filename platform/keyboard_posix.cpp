// Without a dialog on screen there is no keyboard to read: Escape is up.
namespace platform {

bool SystemEscapeKeyDown() { return false; }

}  // namespace platform
