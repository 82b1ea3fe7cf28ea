// The files of a run, decoded and read by the exchange library.
#include "figures/run_files.h"

#include <memory>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace figures {

// Splits at each CR or LF, so a CRLF pair only adds an empty piece. The whole line must be "hd";
// "hd " or "xhd" does not count.
bool RemovesPicked(std::u16string_view text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    // The size stands in for npos, since npos + 1 would wrap to 0 and scan the text forever.
    if (end == std::u16string_view::npos) end = text.size();
    if (text.substr(start, end - start) == u"hd") return true;
    start = end + 1;
  }
  return false;
}

Scene SceneOfRun(std::string_view before_bytes, std::string_view after_bytes) {
  bool utf8 = false;
  const std::u16string before_text = platform::DecodeByMark(before_bytes, utf8);
  const std::u16string after_text = platform::DecodeByMark(after_bytes, utf8);
  auto before = std::make_unique<TJGdata>();
  auto after = std::make_unique<TJGdata>();
  before->ParseText(before_text);
  after->ParseText(after_text);
  // The raw bytes are compared, not the parsed data; when they are equal, BuildScene does not look
  // at the "hd" flag.
  return BuildScene(*before, *after, RemovesPicked(after_text), before_bytes == after_bytes);
}

// scene is assigned only after both files were read, so a failure leaves it as it was.
bool ReadRun(const std::string& before_name, const std::string& after_name, Scene& scene,
             std::string& error) {
  std::string before, after;
  if (!platform::ReadWholeFile(platform::Utf8ToUtf16(before_name), before)) {
    error = "cannot read " + before_name;
    return false;
  }
  if (!platform::ReadWholeFile(platform::Utf8ToUtf16(after_name), after)) {
    error = "cannot read " + after_name;
    return false;
  }
  scene = SceneOfRun(before, after);
  return true;
}

}  // namespace figures
