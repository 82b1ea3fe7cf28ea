// The A_ setters: they set the pen state that the builders' new entities take
// over, bringing values into range as the output commands do, but write
// nothing and leave the force flags alone.
#include "JwwGaibu/JwwGaibu.h"
#include "exchange/data_private.h"

using namespace colour_table;
using namespace pen_values;

void TJGdata::A_LGrp(int32_t lgrp) { private_->pen.SetLGrp(lgrp); }

void TJGdata::A_Lay(int32_t lay) { private_->pen.SetLay(lay); }

void TJGdata::A_Col(int32_t col, int32_t mode) {
  col = ExchangeNumber(*this, col, mode, &ConvCol);
  private_->pen.w_Col = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  ltp = ExchangeNumber(*this, ltp, mode, &ConvLtp);
  private_->pen.w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) { private_->pen.w_Wid = PreparedWidth(*this, wid); }

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col,
                    int32_t mode) {
  PrepareTextType(*this, mjs, mw, mh, md, col, mode);
  private_->pen.w_MjsW = mw;
  private_->pen.w_MjsH = mh;
  private_->pen.w_MjsD = md;
  private_->pen.w_MjsC = col;
  private_->pen.w_Mjs = mjs;
  aCol = SxfRGB(col);
}

void TJGdata::A_Mbs(int32_t mbs) { private_->pen.w_Mbs = PreparedCc(mbs); }

void TJGdata::A_Font(std::u16string_view fnt) {
  private_->pen.w_Font = PreparedFont(*this, fnt);
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  col = ExchangeNumber(*this, col, mode, &ConvCol);
  private_->pen.w_PtCol = col;
  aCol = SxfRGB(col);
}

void TJGdata::A_SCol(int32_t col) {
  col = PreparedRgb(col);
  private_->pen.w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  const int32_t v = PreparedRgb(r, g, b);
  private_->pen.w_SlCol = v;
  aSCol = v;
}

// "z4" and "z5" exclude each other; z5 wins, as in S_Attr.
void TJGdata::A_Attr(int32_t att) { private_->pen.w_Attr = PreparedAttr(att); }
