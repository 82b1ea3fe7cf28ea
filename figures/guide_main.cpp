// m517_guide_html: makes the HTML guide from the text guide and the figures
// of a folder: mode-N.svg for each mode of the tool's mode table, which the
// guide must describe in order, and mode-ID.svg for each figure line
// "［図 ID］" of the guide.
//
// Usage: m517_guide_html GUIDE.txt FIGURE_FOLDER OUT.html
#include <cstdio>
#include <string>
#include <vector>

#include "figures/guide_html.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "tool/form/Unit1.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GUIDE.txt FIGURE_FOLDER OUT.html\n", argv[0]);
    return 2;
  }
  std::string guide;
  if (!platform::ReadWholeFile(platform::Utf8ToUtf16(argv[1]), guide)) {
    std::fprintf(stderr, "m517_guide_html: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string folder = argv[2];
  auto figure = [&](std::string_view name, std::string& svg) {
    const std::string file = folder + "/" + std::string(name) + ".svg";
    return platform::ReadWholeFile(platform::Utf8ToUtf16(file), svg);
  };
  std::vector<int> modes;
  for (const TModeEntry& m : TForm1::ModeList()) modes.push_back(m.number);
  std::string html, error;
  if (!figures::GuideHtml(guide, modes, figure, html, error)) {
    std::fprintf(stderr, "m517_guide_html: %s\n", error.c_str());
    return 1;
  }
  if (!platform::WriteFileReplacing(platform::Utf8ToUtf16(argv[3]), html)) {
    std::fprintf(stderr, "m517_guide_html: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
