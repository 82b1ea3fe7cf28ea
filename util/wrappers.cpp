// Thin wrappers over the platform's file and keyboard services. A name that
// is empty or holds U+0000 is no valid path: it is refused here, before the
// system could cut it short at the NUL and act on another file.
#include <string>

#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "util/MyFunc.h"

namespace {

bool IsUsableName(const std::u16string& name) {
  return !name.empty() && name.find(u'\0') == std::u16string::npos;
}

}  // namespace

bool FileExistsSafe(const std::u16string& name) {
  return IsUsableName(name) && platform::IsRegularFile(name);
}

bool DeleteFileSafe(const std::u16string& name) {
  return IsUsableName(name) && platform::RemoveFile(name);
}

bool EscPressed() { return platform::EscapeKeyDown(); }
