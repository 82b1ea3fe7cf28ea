// Thin wrappers over the platform's file and keyboard services. The file
// layer itself refuses a name that is empty or holds U+0000.
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"

bool FileExistsSafe(const std::u16string& name) {
  return platform::IsRegularFile(name);
}

bool DeleteFileSafe(const std::u16string& name) {
  return platform::RemoveFile(name);
}

bool EscPressed() { return platform::EscapeKeyDown(); }
