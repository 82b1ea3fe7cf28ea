// The rules that bring setting values into range serve the setting commands
// and the A_ setters alike: for every value, what S_ writes is what A_ keeps
// in the pen state, so the output and the builders never disagree.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tests/support/exchange_fixtures.h"
#include "util/MyFunc.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

constexpr int32_t kValues[] = {
    std::numeric_limits<int32_t>::min(), -2, -1, 0, 1, 8, 9, 10, 15, 16, 255, 256,
    30000, 30001, 16777215, 16777216, std::numeric_limits<int32_t>::max()};

// An object whose host settings differ from every pen default, so that
// a value taken from them shows.
void Prepare(TJGdata& jg) {
  jg.WidF = true;
  jg.CurWid = 12;
  jg.CurMjs = 0;
  jg.CurMjsW = 4.5;
  jg.CurMjsH = 5;
  jg.CurMjsD = 0.5;
  jg.CurMjsC = 7;
  jg.CurFont = u"Host Font";
  jg.S_Init();
}

struct Setting {
  const char* name;
  std::function<void(TJGdata&, int32_t)> write, build;
  std::function<std::string(TJGdata&)> line;  // the line the pen implies
};

const Setting kSettings[] = {
    {"layer group", [](TJGdata& j, int32_t v) { j.S_LGrp(v); },
     [](TJGdata& j, int32_t v) { j.A_LGrp(v); },
     [](TJGdata& j) { return "lg" + std::string(1, "0123456789ABCDEF"[P::w_LGrp(j)]); }},
    {"layer", [](TJGdata& j, int32_t v) { j.S_Lay(v); },
     [](TJGdata& j, int32_t v) { j.A_Lay(v); },
     [](TJGdata& j) { return "ly" + std::string(1, "0123456789ABCDEF"[P::w_Lay(j)]); }},
    {"width", [](TJGdata& j, int32_t v) { j.S_Wid(v); },
     [](TJGdata& j, int32_t v) { j.A_Wid(v); },
     [](TJGdata& j) { return "lw" + std::to_string(P::w_Wid(j)); }},
    {"cc", [](TJGdata& j, int32_t v) { j.S_Mbs(v); },
     [](TJGdata& j, int32_t v) { j.A_Mbs(v); },
     [](TJGdata& j) { return "cc" + std::to_string(P::w_Mbs(j)); }},
    {"rgb", [](TJGdata& j, int32_t v) { j.S_SCol(v); },
     [](TJGdata& j, int32_t v) { j.A_SCol(v); },
     [](TJGdata& j) { return "lc10 " + std::to_string(P::w_SlCol(j)); }},
    {"rgb components", [](TJGdata& j, int32_t v) { j.S_SColRGB(v, 1, v); },
     [](TJGdata& j, int32_t v) { j.A_SColRGB(v, 1, v); },
     [](TJGdata& j) { return "lc10 " + std::to_string(P::w_SlCol(j)); }},
    {"attribute bits", [](TJGdata& j, int32_t v) { j.S_Attr(v); },
     [](TJGdata& j, int32_t v) { j.A_Attr(v); },
     [](TJGdata& j) {
       std::string lines;
       for (int bit = 0; bit < 5; ++bit) {
         if (P::w_Attr(j) & (1 << bit)) lines += "z" + std::to_string(bit + 1);
       }
       return lines;
     }},
    {"text type", [](TJGdata& j, int32_t v) { j.S_Mjs(v, 1, 2, 3, 4, 0); },
     [](TJGdata& j, int32_t v) { j.A_Mjs(v, 1, 2, 3, 4, 0); },
     [](TJGdata& j) {
       if (P::w_Mjs(j) != 0) return "cn" + std::to_string(P::w_Mjs(j));
       return "cn0 " + U8(FloatStr(P::w_MjsW(j))) + " " + U8(FloatStr(P::w_MjsH(j))) + " " +
              U8(FloatStr(P::w_MjsD(j))) + " " + std::to_string(P::w_MjsC(j));
     }},
};

TEST(PenValues, WhatTheCommandsWriteIsWhatTheBuildersKeep) {
  for (const Setting& s : kSettings) {
    for (const int32_t v : kValues) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(v));
      TJGdata written, built;
      Prepare(written);
      Prepare(built);
      s.write(written, v);
      s.build(built, v);
      std::string lines;
      for (const std::string& line : BufferedLines(written)) lines += line;
      EXPECT_EQ(lines, s.line(built));
    }
  }
}

TEST(PenValues, FontsAgreeToo) {
  for (const std::u16string font : {u"", u"<>", u"Mine", u"\uFF2D\uFF33 \u660E\u671D"}) {
    TJGdata written, built;
    Prepare(written);
    Prepare(built);
    written.S_Font(font);
    built.A_Font(font);
    EXPECT_EQ(BufferedLines(written), LineList{"cn\"$" + U8(P::w_Font(built))}) << U8(font);
  }
}

}  // namespace
