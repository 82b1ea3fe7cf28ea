// The settings file m517.dat as the dialog reads and writes it: read, the
// presets applied one by one, a preset registered, OK; then read and saved
// once more, which must give the same bytes. The saved position must also
// place the dialog on a screen, whatever numbers the file held.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "platform/Files.h"
#include "platform/dialog_layout.h"
#include "tool/form/Unit1.h"

namespace {

namespace layout = platform::dialog_layout;

std::string Saved(const std::u16string& dat) {
  std::string bytes;
  platform::ReadWholeFile(dat, bytes);
  return bytes;
}

void CheckPlacement(const TForm1& form) {
  static constexpr std::array<layout::Rect, 2> kScreens{{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}}};
  const layout::Point p = layout::PlaceOnScreen({form.Form.Left, form.Form.Top},
                                                layout::kClientWidth, layout::kClientHeight, kScreens);
  // The caption strip, where the window is grabbed, must lie on a screen.
  const int64_t stripHeight = std::min(layout::kClientHeight, layout::kGripHeight);
  bool reachable = false;
  for (const layout::Rect& s : kScreens) {
    const int64_t w = std::min<int64_t>(int64_t{p.left} + layout::kClientWidth, s.right()) -
                      std::max(p.left, s.left);
    const int64_t h = std::min<int64_t>(int64_t{p.top} + stripHeight, s.bottom()) -
                      std::max(p.top, s.top);
    reachable |= w >= layout::kGripWidth && 2 * h >= stripHeight;
  }
  if (!reachable) {
    std::fprintf(stderr, "the dialog is placed off every screen at %d, %d\n", p.left, p.top);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string folder = ScratchFolder();
  const std::u16string dat = folder + u"m517.dat";
  platform::RemoveFile(folder + u"JWC_TEMP.TXT");
  if (!platform::WriteFileReplacing(dat, std::string_view(reinterpret_cast<const char*>(data), size))) {
    std::abort();
  }
  {
    TForm1 form(folder + u"m517", {});
    form.FormShow();
    CheckPlacement(form);
    for (int i = 0; i < static_cast<int>(form.ListBox1.Items.size()); ++i) {
      form.ListBox1.ItemIndex = i;
      form.ListBox1Click();
    }
    form.Button3Click();
    form.Button1Click();
    form.FormClose();
  }
  const std::string first = Saved(dat);
  {
    TForm1 form(folder + u"m517", {});
    form.FormShow();
    form.CloseBoxClick();
    form.FormClose();
  }
  if (Saved(dat) != first) {
    std::fprintf(stderr, "reading and saving the settings file changed it\n");
    std::abort();
  }
  return 0;
}
