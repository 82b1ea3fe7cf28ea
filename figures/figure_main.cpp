// m517_figure: draws a run of m517 as SVG, from the exchange file the host
// wrote and the one m517 wrote back.
//
// Usage: m517_figure BEFORE AFTER OUT.svg CAPTION
#include <cstdio>
#include <string>

#include "figures/figure_svg.h"
#include "figures/run_files.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s BEFORE AFTER OUT.svg CAPTION\n", argv[0]);
    return 2;
  }
  figures::Scene scene;
  std::string error;
  if (!figures::ReadRun(argv[1], argv[2], scene, error)) {
    std::fprintf(stderr, "m517_figure: %s\n", error.c_str());
    return 1;
  }
  if (!platform::WriteFileReplacing(platform::Utf8ToUtf16(argv[3]),
                                    figures::FigureSvg(scene, argv[4]))) {
    std::fprintf(stderr, "m517_figure: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
