// The pen state of the output, its defaults, and the setting commands. Each
// command writes its line only when its force flag is set or the prepared
// value differs from the value last written; S_Init arms every force flag
// again.
#include <cmath>
#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/defaults.h"
#include "exchange/line_fields.h"
#include "util/MyFunc.h"

namespace {

// The uppercase hexadecimal digit of a layer group or layer (0 ... 15).
std::u16string HexDigit(int32_t value) {
  return std::u16string(1, u"0123456789ABCDEF"[value & 15]);
}

std::u16string CodeAnd(std::u16string_view code, std::u16string_view value) {
  std::u16string line(code);
  line.append(value);
  return line;
}

// The change rule of every setting command, written once: a setting's line
// is due when its force flag is set or its value is not the one last
// written (same false). write sends the line and records the value; the
// flag is cleared after it.
template <class Write>
void WhenChanged(bool& force, bool same, Write write) {
  if (!force && same) return;
  write();
  force = false;
}

}  // namespace

TPenState::TPenState() { Reset(); }

// The pen defaults: the one place that gives them.
void TPenState::Reset() {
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

void TJGdata::S_Init() { pen_.Reset(); }

void TJGdata::S_Zusun() {
  if (Zusun) SendMem(u"bz");
}

void TJGdata::S_CurLGrpLay() {
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// Re-arms the layer, so an "lg" line is always followed by an "ly" line.
void TJGdata::S_LGrp(int32_t lgrp) {
  lgrp = TPenState::InLayerRange(lgrp);
  WhenChanged(pen_.w_FlgLGrp, lgrp == pen_.LGrp(), [&] {
    SendMem(CodeAnd(u"lg", HexDigit(lgrp)));
    pen_.SetLGrp(lgrp);
    pen_.w_FlgLay = true;
  });
}

void TJGdata::S_Lay(int32_t lay) {
  lay = TPenState::InLayerRange(lay);
  WhenChanged(pen_.w_FlgLay, lay == pen_.Lay(), [&] {
    SendMem(CodeAnd(u"ly", HexDigit(lay)));
    pen_.SetLay(lay);
  });
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
  col = ExchangeNumber(col, mode, &TJGdata::ConvCol);
  WhenChanged(pen_.w_FlgCol, col == pen_.w_Col, [&] {
    SendMem(CodeAnd(u"lc", IntStr(col)));
    pen_.w_Col = col;
    pen_.w_FlgSCol = false;
  });
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  ltp = ExchangeNumber(ltp, mode, &TJGdata::ConvLtp);
  WhenChanged(pen_.w_FlgLtp, ltp == pen_.w_Ltp, [&] {
    SendMem(CodeAnd(u"lt", IntStr(ltp)));
    pen_.w_Ltp = ltp;
  });
}

// Inert unless the host's file carried a width: a host that sent none does
// not expect one back.
void TJGdata::S_Wid(int32_t wid) {
  if (!WidF) return;
  wid = PreparedWidth(wid);
  WhenChanged(pen_.w_FlgWid, wid == pen_.w_Wid, [&] {
    SendMem(CodeAnd(u"lw", IntStr(wid)));
    pen_.w_Wid = wid;
  });
}

// Type 0 also compares its sizes and colour. Sizes that are not finite are
// not written and leave the pen, its force flag included, as it is.
void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  PrepareTextType(mjs, mw, mh, md, col, mode);
  if (mjs == 0 && !exchange_line::AllFinite({mw, mh, md})) return;
  const bool sizes_same =
      mw == pen_.w_MjsW && mh == pen_.w_MjsH && md == pen_.w_MjsD && col == pen_.w_MjsC;
  WhenChanged(pen_.w_FlgMjs, mjs == pen_.w_Mjs && (mjs != 0 || sizes_same), [&] {
    if (mjs == 0) {
      std::string& line = exchange_line::StartLine("cn0");
      exchange_line::AppendReals(line, {mw, mh, md, static_cast<double>(col)}, real_form_);
      SendMemUtf8(line);
      pen_.w_MjsW = mw;
      pen_.w_MjsH = mh;
      pen_.w_MjsD = md;
      pen_.w_MjsC = col;
    } else {
      SendMem(CodeAnd(u"cn", IntStr(mjs)));
    }
    pen_.w_Mjs = mjs;
  });
}

void TJGdata::S_Mbs(int32_t mbs) {
  mbs = PreparedCc(mbs);
  WhenChanged(pen_.w_FlgMbs, mbs == pen_.w_Mbs, [&] {
    SendMem(CodeAnd(u"cc", IntStr(mbs)));
    pen_.w_Mbs = mbs;
  });
}

// The double quote makes the reader take the rest of the line, spaces
// included, as the font name.
void TJGdata::S_Font(std::u16string_view fnt) {
  const std::u16string_view font = PreparedFont(fnt);
  WhenChanged(pen_.w_FlgFont, font == pen_.w_Font, [&] {
    pen_.w_Font = font;
    SendMem(CodeAnd(u"cn\"$", pen_.w_Font));
  });
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  col = ExchangeNumber(col, mode, &TJGdata::ConvCol);
  WhenChanged(pen_.w_FlgPCol, col == pen_.w_PtCol, [&] {
    SendMem(CodeAnd(u"pn", IntStr(col)));
    pen_.w_PtCol = col;
  });
}

// "lc10 value" sets the line colour as well as the RGB value, so it is the
// same only when both are.
void TJGdata::S_SCol(int32_t col) {
  col = PreparedRgb(col);
  const bool same = col == pen_.w_SlCol && !pen_.w_FlgCol && pen_.w_Col == kRgbColour;
  WhenChanged(pen_.w_FlgSCol, same, [&] {
    SendMem(CodeAnd(u"lc10 ", IntStr(col)));
    pen_.w_SlCol = col;
    pen_.w_Col = kRgbColour;
    pen_.w_FlgCol = false;
  });
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
  S_SCol(PreparedRgb(r, g, b));
}

void TJGdata::S_ColRGB(int32_t col, int32_t mode, int32_t rgb) {
  col = ExchangeNumber(col, mode, &TJGdata::ConvCol);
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
