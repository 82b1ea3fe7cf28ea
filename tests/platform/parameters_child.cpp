// The child of the process tests: writes the parameters it received, each
// in brackets on a line of its own (UTF-8), into parameters.txt in its
// working folder and ends with exit code 7.
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Process.h"

int main(int argc, char** argv) {
  std::string out;
  for (const std::u16string& p : platform::CommandLineParameters(argc, argv)) {
    out += "[" + platform::Utf16ToUtf8(p) + "]\n";
  }
  return platform::WriteFileReplacing(u"parameters.txt", out) ? 7 : 1;
}
