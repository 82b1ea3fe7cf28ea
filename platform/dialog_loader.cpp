// RunDialog and ShowMessage of the Linux build with FLTK: both live in the
// module m517_dialog_fltk.so, loaded when the dialog or a message opens, so
// that a mode run that draws neither loads nor starts the toolkit and X11.
// The module is looked for beside the executable, then in the build folder
// it was built in. Without it there is no dialog and no message, as without
// a display, where the module is not even loaded.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/Process.h"

namespace platform {
namespace {

constexpr char kModuleName[] = "m517_dialog_fltk.so";

void* LoadModule() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return nullptr;
  const std::string exe = Utf16ToUtf8(ExecutablePath());
  const std::string beside = exe.substr(0, exe.rfind('/') + 1) + kModuleName;
  for (const std::string& path : {beside, std::string(M517_DIALOG_MODULE)}) {
    if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
  }
  return nullptr;
}

}  // namespace

bool RunDialog(DialogView& view, DialogHandlers& handlers) {
  using Entry = bool (*)(DialogView*, DialogHandlers*);
  void* const module = LoadModule();  // stays loaded until the process ends
  if (!module) return false;
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, "m517_run_dialog"));
  return entry && entry(&view, &handlers);
}

void ShowMessage(const std::u16string& caption, const std::u16string& text) {
  using Entry = void (*)(const std::u16string*, const std::u16string*);
  void* const module = LoadModule();
  if (!module) return;
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, "m517_show_message"));
  if (entry) entry(&caption, &text);
}

}  // namespace platform
