// The pen state of the output, its defaults, and the setting commands. Each
// command writes its line only when its force flag is set or the prepared
// value differs from the value last written; S_Init arms every force flag
// again.
#include <cmath>
#include <cstdint>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/data_private.h"
#include "exchange/defaults.h"
#include "exchange/line_fields.h"

using namespace colour_table;
using namespace pen_values;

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
// Returns whether it wrote.
template <class Write>
bool WhenChanged(bool& force, bool same, Write write) {
  if (!force && same) return false;
  write();
  force = false;
  return true;
}

// A setting written as its code and the decimal number value ("lt5"),
// under the change rule against the value last written, held.
bool WriteNumber(TJGdata& d, std::u16string_view code, bool& force, int32_t& held,
                 int32_t value) {
  return WhenChanged(force, value == held, [&] {
    d.SendMem(CodeAnd(code, IntStr(value)));
    held = value;
  });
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

void TJGdata::S_Init() { private_->pen.Reset(); }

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
  WhenChanged(private_->pen.w_FlgLGrp, lgrp == private_->pen.LGrp(), [&] {
    SendMem(CodeAnd(u"lg", HexDigit(lgrp)));
    private_->pen.SetLGrp(lgrp);
    private_->pen.w_FlgLay = true;
  });
}

void TJGdata::S_Lay(int32_t lay) {
  lay = TPenState::InLayerRange(lay);
  WhenChanged(private_->pen.w_FlgLay, lay == private_->pen.Lay(), [&] {
    SendMem(CodeAnd(u"ly", HexDigit(lay)));
    private_->pen.SetLay(lay);
  });
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
  col = ExchangeNumber(*this, col, mode, &ConvCol);
  TPenState& pen = private_->pen;
  if (WriteNumber(*this, u"lc", pen.w_FlgCol, pen.w_Col, col)) pen.w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  ltp = ExchangeNumber(*this, ltp, mode, &ConvLtp);
  WriteNumber(*this, u"lt", private_->pen.w_FlgLtp, private_->pen.w_Ltp, ltp);
}

// Inert unless the host's file carried a width: a host that sent none does
// not expect one back.
void TJGdata::S_Wid(int32_t wid) {
  if (!WidF) return;
  wid = PreparedWidth(*this, wid);
  WriteNumber(*this, u"lw", private_->pen.w_FlgWid, private_->pen.w_Wid, wid);
}

// Type 0 also compares its sizes and colour. Sizes that are not finite are
// not written and leave the pen, its force flag included, as it is.
void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  PrepareTextType(*this, mjs, mw, mh, md, col, mode);
  if (mjs == 0 && !exchange_line::AllFinite({mw, mh, md})) return;
  const bool sizes_same =
      mw == private_->pen.w_MjsW && mh == private_->pen.w_MjsH && md == private_->pen.w_MjsD && col == private_->pen.w_MjsC;
  WhenChanged(private_->pen.w_FlgMjs, mjs == private_->pen.w_Mjs && (mjs != 0 || sizes_same), [&] {
    if (mjs == 0) {
      std::string& line = exchange_line::StartLine("cn0");
      exchange_line::AppendReals(line, {mw, mh, md, static_cast<double>(col)}, private_->real_form);
      SendMemUtf8(line);
      private_->pen.w_MjsW = mw;
      private_->pen.w_MjsH = mh;
      private_->pen.w_MjsD = md;
      private_->pen.w_MjsC = col;
    } else {
      SendMem(CodeAnd(u"cn", IntStr(mjs)));
    }
    private_->pen.w_Mjs = mjs;
  });
}

void TJGdata::S_Mbs(int32_t mbs) {
  mbs = PreparedCc(mbs);
  WriteNumber(*this, u"cc", private_->pen.w_FlgMbs, private_->pen.w_Mbs, mbs);
}

// The double quote makes the reader take the rest of the line, spaces
// included, as the font name.
void TJGdata::S_Font(std::u16string_view fnt) {
  const std::u16string_view font = PreparedFont(*this, fnt);
  WhenChanged(private_->pen.w_FlgFont, font == private_->pen.w_Font, [&] {
    private_->pen.w_Font = font;
    SendMem(CodeAnd(u"cn\"$", private_->pen.w_Font));
  });
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  col = ExchangeNumber(*this, col, mode, &ConvCol);
  WriteNumber(*this, u"pn", private_->pen.w_FlgPCol, private_->pen.w_PtCol, col);
}

// "lc10 value" sets the line colour as well as the RGB value, so it is the
// same only when both are.
void TJGdata::S_SCol(int32_t col) {
  col = PreparedRgb(col);
  const bool same = col == private_->pen.w_SlCol && !private_->pen.w_FlgCol && private_->pen.w_Col == kRgbColour;
  WhenChanged(private_->pen.w_FlgSCol, same, [&] {
    SendMem(CodeAnd(u"lc10 ", IntStr(col)));
    private_->pen.w_SlCol = col;
    private_->pen.w_Col = kRgbColour;
    private_->pen.w_FlgCol = false;
  });
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
  S_SCol(PreparedRgb(r, g, b));
}

void TJGdata::S_ColRGB(int32_t col, int32_t mode, int32_t rgb) {
  col = ExchangeNumber(*this, col, mode, &ConvCol);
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
