// A whole run of the tool in process, as the host starts it: the first byte
// chooses a mode of the mode table, the next ones the angle, the rest is
// the exchange file JWC_TEMP.TXT beside the program. The run must end without a
// fault and leave an exchange file behind: the host's own when the run is
// rejected, the tool's answer otherwise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "fuzz_input.h"
#include "platform/Files.h"
#include "tool/form/Unit1.h"

namespace {

std::u16string AngleText(FuzzInput& in) {
  static const char16_t* const kAngles[] = {u"0",    u"90",  u"180",   u"270",
                                            u"1e-9", u"-720", u"1e15", u"359.9999999",
                                            u"45",   u"abc", u""};
  const uint8_t b = in.Byte();
  if (b < 128) return kAngles[b % std::size(kAngles)];
  return FloatStr(in.Real());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const std::u16string folder = ScratchFolder();
  const std::u16string exchange = folder + u"JWC_TEMP.TXT";
  static const std::vector<TModeEntry> kModes = TForm1::ModeList();
  const int mode = in.Below(static_cast<int>(kModes.size()));
  std::vector<std::u16string> parameters{IntStr(kModes[mode].number)};
  if (in.Bool()) parameters.push_back(AngleText(in));
  const std::string_view file = in.Rest();
  platform::RemoveFile(folder + u"m517.dat");
  if (!platform::WriteFileReplacing(exchange, file)) std::abort();

  TForm1 form(folder + u"m517", parameters);
  form.FormShow();
  if (!form.Form.CloseRequested) {
    std::fprintf(stderr, "a mode run left the form open\n");
    std::abort();
  }
  form.FormClose();

  std::string after;
  if (!platform::ReadWholeFile(exchange, after)) {
    std::fprintf(stderr, "the exchange file is gone\n");
    std::abort();
  }
  if (!form.OKflag && after != file) {
    std::fprintf(stderr, "a rejected run changed the exchange file\n");
    std::abort();
  }
  return 0;
}
