// The rules that bring setting values into range serve the setting commands
// and the A_ setters alike: for every value, S_ writes its pinned line and A_
// leaves the same pen state, so the output and the builders never disagree.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "JwwGaibu/MyFunc.h"
#include "tests/support/exchange_fixtures.h"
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

// Every pen field the setting commands and the A_ setters can change. The
// free text sizes and colour count with text type 0 only: types 1 ... 10
// take theirs from the host's table.
std::string PenFields(TJGdata& j) {
  std::string fields =
      std::to_string(P::w_LGrp(j)) + " " + std::to_string(P::w_Lay(j)) + " " +
      std::to_string(P::w_Col(j)) + " " + std::to_string(P::w_Ltp(j)) + " " +
      std::to_string(P::w_Wid(j)) + " " + std::to_string(P::w_Mbs(j)) + " " +
      std::to_string(P::w_SlCol(j)) + " " + std::to_string(P::w_Attr(j)) + " " +
      U8(P::w_Font(j)) + " cn" + std::to_string(P::w_Mjs(j));
  if (P::w_Mjs(j) == 0) {
    fields += " " + U8(FloatStr(P::w_MjsW(j))) + " " + U8(FloatStr(P::w_MjsH(j))) +
              " " + U8(FloatStr(P::w_MjsD(j))) + " " + std::to_string(P::w_MjsC(j));
  }
  return fields;
}

// How the pen after the A_ setter compares with the pen after the command.
enum class Kept {
  SamePen,
  // The "lc10" line is a line-colour command as well: the command makes the
  // line colour 10, which the A_ setter leaves alone.
  SameButColour10,
  // The command writes the bits for the next entity only; the A_ setter
  // keeps them in the pen for every entity built after it.
  BitsWritten,
};

// The attribute bits that lines such as "z1|z4" set.
int32_t BitsOf(std::string_view lines) {
  int32_t bits = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == 'z') bits |= 1 << (lines[i + 1] - '1');
  }
  return bits;
}

struct Setting {
  const char* name;
  std::function<void(TJGdata&, int32_t)> write, build;
  // What write puts out for each of kValues, in order; lines joined by |.
  std::array<const char*, std::size(kValues)> lines;
  Kept kept = Kept::SamePen;
};

const Setting kSettings[] = {
    {"layer group", [](TJGdata& j, int32_t v) { j.S_LGrp(v); },
     [](TJGdata& j, int32_t v) { j.A_LGrp(v); },
     {"lg0", "lg0", "lg0", "lg0", "lg1", "lg8", "lg9", "lgA", "lgF", "lg0", "lg0",
      "lg0", "lg0", "lg0", "lg0", "lg0", "lg0"}},
    {"layer", [](TJGdata& j, int32_t v) { j.S_Lay(v); },
     [](TJGdata& j, int32_t v) { j.A_Lay(v); },
     {"ly0", "ly0", "ly0", "ly0", "ly1", "ly8", "ly9", "lyA", "lyF", "ly0", "ly0",
      "ly0", "ly0", "ly0", "ly0", "ly0", "ly0"}},
    {"width", [](TJGdata& j, int32_t v) { j.S_Wid(v); },
     [](TJGdata& j, int32_t v) { j.A_Wid(v); },
     {"lw0", "lw0", "lw12" /* the host's */, "lw0", "lw1", "lw8", "lw9", "lw10",
      "lw15", "lw16", "lw255", "lw256", "lw30000", "lw0", "lw0", "lw0", "lw0"}},
    {"cc", [](TJGdata& j, int32_t v) { j.S_Mbs(v); },
     [](TJGdata& j, int32_t v) { j.A_Mbs(v); },
     {"cc0", "cc0", "cc0", "cc0", "cc1", "cc8", "cc0", "cc0", "cc0", "cc0", "cc0",
      "cc0", "cc0", "cc0", "cc0", "cc0", "cc0"}},
    {"rgb", [](TJGdata& j, int32_t v) { j.S_SCol(v); },
     [](TJGdata& j, int32_t v) { j.A_SCol(v); },
     {"lc10 0", "lc10 0", "lc10 0", "lc10 0", "lc10 1", "lc10 8", "lc10 9",
      "lc10 10", "lc10 15", "lc10 16", "lc10 255", "lc10 256", "lc10 30000",
      "lc10 30001", "lc10 16777215", "lc10 0", "lc10 0"},
     Kept::SameButColour10},
    // Red and blue are v, green 1: a component out of 0 ... 255 becomes 0.
    {"rgb components", [](TJGdata& j, int32_t v) { j.S_SColRGB(v, 1, v); },
     [](TJGdata& j, int32_t v) { j.A_SColRGB(v, 1, v); },
     {"lc10 256", "lc10 256", "lc10 256", "lc10 256", "lc10 65793", "lc10 524552",
      "lc10 590089", "lc10 655626", "lc10 983311", "lc10 1048848",
      "lc10 16712191", "lc10 256", "lc10 256", "lc10 256", "lc10 256",
      "lc10 256", "lc10 256"},
     Kept::SameButColour10},
    // z4 and z5 exclude each other; z5 wins.
    {"attribute bits", [](TJGdata& j, int32_t v) { j.S_Attr(v); },
     [](TJGdata& j, int32_t v) { j.A_Attr(v); },
     {"", "z2|z3|z5", "z1|z2|z3|z5", "", "z1", "z4", "z1|z4", "z2|z4",
      "z1|z2|z3|z4", "z5", "z1|z2|z3|z5", "", "z5", "z1|z5", "z1|z2|z3|z5", "",
      "z1|z2|z3|z5"},
     Kept::BitsWritten},
    // Outside 0 ... 10 the host's text type 0 with its sizes and colour.
    {"text type", [](TJGdata& j, int32_t v) { j.S_Mjs(v, 1, 2, 3, 4, 0); },
     [](TJGdata& j, int32_t v) { j.A_Mjs(v, 1, 2, 3, 4, 0); },
     {"cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7", "cn0 1 2 3 4",
      "cn1", "cn8", "cn9", "cn10", "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7",
      "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7",
      "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7", "cn0 4.5 5 0.5 7"}},
};

std::string Joined(const LineList& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "|") + line;
  return joined;
}

// Each command writes its pinned line, and the A_ setter leaves the pen
// exactly as the command did.
TEST(PenValues, WhatTheCommandsWriteIsWhatTheBuildersKeep) {
  for (const Setting& s : kSettings) {
    for (size_t i = 0; i < std::size(kValues); ++i) {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(kValues[i]));
      TJGdata written, built;
      Prepare(written);
      Prepare(built);
      s.write(written, kValues[i]);
      s.build(built, kValues[i]);
      EXPECT_EQ(Joined(BufferedLines(written)), s.lines[i]);
      if (s.kept == Kept::SameButColour10) {
        EXPECT_EQ(P::w_Col(written), 10);
        P::w_Col(written) = P::w_Col(built);
      } else if (s.kept == Kept::BitsWritten) {
        EXPECT_EQ(P::w_Attr(built), BitsOf(s.lines[i]));
        P::w_Attr(built) = P::w_Attr(written);
      }
      EXPECT_EQ(PenFields(built), PenFields(written));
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
