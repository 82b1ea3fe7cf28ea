// The pen state of the output and its setting commands. Each command writes
// its line only when its force flag is set or the prepared value differs from
// the value last written; S_Init arms every force flag again.
#include <cmath>
#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/defaults.h"
#include "exchange/line_fields.h"
#include "util/MyFunc.h"

namespace {

constexpr int32_t kRgbColour = 10;  // line colour whose RGB value travels along

// The uppercase hexadecimal digit of a layer group or layer (0 ... 15).
std::u16string HexDigit(int32_t value) {
  return std::u16string(1, u"0123456789ABCDEF"[value & 15]);
}

std::u16string CodeAnd(std::u16string_view code, std::u16string_view value) {
  std::u16string line(code);
  line.append(value);
  return line;
}

}  // namespace

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2.0;
  w_MjsH = 2.0;
  w_MjsD = 0.0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

// Re-arms the layer, so an "lg" line is always followed by an "ly" line.
void TJGdata::S_LGrp(int32_t lgrp) {
  lgrp = PreparedLayer(lgrp);
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendMem(CodeAnd(u"lg", HexDigit(lgrp)));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  w_FlgLay = true;
}

void TJGdata::S_Lay(int32_t lay) {
  lay = PreparedLayer(lay);
  if (!w_FlgLay && lay == w_Lay) return;
  SendMem(CodeAnd(u"ly", HexDigit(lay)));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgCol && col == w_Col) return;
  SendMem(CodeAnd(u"lc", IntStr(col)));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = ConvLtp(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendMem(CodeAnd(u"lt", IntStr(ltp)));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

// Inert unless the host's file carried a width: a host that sent none does
// not expect one back.
void TJGdata::S_Wid(int32_t wid) {
  if (!WidF) return;
  wid = PreparedWidth(wid);
  if (!w_FlgWid && wid == w_Wid) return;
  SendMem(CodeAnd(u"lw", IntStr(wid)));
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  PrepareTextType(mjs, mw, mh, md, col, mode);
  const bool sizes_differ =
      mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC;
  if (!w_FlgMjs && mjs == w_Mjs && (mjs != 0 || !sizes_differ)) return;
  if (mjs == 0) {
    // Sizes that are not finite are not written and leave the pen as it is.
    if (!exchange_line::AllFinite({mw, mh, md})) return;
    std::u16string& line = exchange_line::StartLine(u"cn0");
    exchange_line::AppendReals(line, {mw, mh, md, static_cast<double>(col)});
    SendMem(line);
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  } else {
    SendMem(CodeAnd(u"cn", IntStr(mjs)));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs) {
  mbs = PreparedCc(mbs);
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendMem(CodeAnd(u"cc", IntStr(mbs)));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

// The double quote makes the reader take the rest of the line, spaces
// included, as the font name.
void TJGdata::S_Font(std::u16string_view fnt) {
  const std::u16string_view font = PreparedFont(fnt);
  if (!w_FlgFont && font == w_Font) return;
  // Kept before the line is buffered: fnt may be one of the buffer's lines.
  w_Font = font;
  w_FlgFont = false;
  SendMem(CodeAnd(u"cn\"$", w_Font));
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = ConvCol(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  SendMem(CodeAnd(u"pn", IntStr(col)));
  w_PtCol = col;
  w_FlgPCol = false;
}

// "lc10 value" sets the line colour as well as the RGB value, so it is tested
// against both.
void TJGdata::S_SCol(int32_t col) {
  col = PreparedRgb(col);
  if (!w_FlgSCol && col == w_SlCol && !w_FlgCol && w_Col == kRgbColour) return;
  SendMem(CodeAnd(u"lc10 ", IntStr(col)));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = kRgbColour;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
  S_SCol(PreparedRgb(r, g, b));
}

void TJGdata::S_ColRGB(int32_t col, int32_t mode, int32_t rgb) {
  if (mode == 1) col = ConvCol(col);
  if (col == kRgbColour) {
    S_SCol(rgb);
  } else {
    S_Col(col, 0);
  }
}

// No pen state: one line per set attribute. "z4" and "z5" exclude each
// other; "z5" wins.
void TJGdata::S_Attr(int32_t att) {
  att = PreparedAttr(att);
  if (att & 1) SendMem(u"z1");
  if (att & 2) SendMem(u"z2");
  if (att & 4) SendMem(u"z3");
  if (att & 8) SendMem(u"z4");
  if (att & 16) SendMem(u"z5");
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  S_Attr((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) |
         (at5 ? 16 : 0));
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4,
                     int32_t at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
